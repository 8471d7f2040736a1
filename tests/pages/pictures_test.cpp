#include <QSvgRenderer>

#include "page_fixture.h"

namespace {

// Each schematic control has its designed size, and its drawing fits inside it whole.
struct PictureCase {
  const char* image;
  QSize control;
};

constexpr PictureCase kPictures[] = {
    {"Image1", {225, 89}},   // constant-current generator
    {"Image7", {153, 73}},   // constant-current generator, the load
    {"Image2", {217, 137}},  // logarithmic amplifier
    {"Image3", {209, 137}},  // antilogarithmic amplifier
    {"Image9", {209, 73}},   // comparator
};

using PicturesTest = PageTest;

TEST_F(PicturesTest, EachShowsItsWholeDrawing) {
  for (const PictureCase& c : kPictures) {
    QSvgRenderer picture(QStringLiteral(":/schematics/%1.svg").arg(c.image));
    ASSERT_TRUE(picture.isValid()) << c.image;
    const QSize control = Main().Registry().Find(c.image)->size();
    EXPECT_EQ(control, c.control) << c.image;
    EXPECT_LE(picture.defaultSize().width(), control.width()) << c.image;
    EXPECT_LE(picture.defaultSize().height(), control.height()) << c.image;
  }
}

}  // namespace
