#include <QFile>
#include <QFileDialog>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "dialog_answers.h"
#include "page_control.h"
#include "page_export.h"
#include "page_fixture.h"
#include "schematic_picture.h"

namespace {

class PageVectorsTest : public PageTest {
 protected:
  // "Сохранить страницу…" from the chart's menu, the file named in the dialog as a student would;
  // a new name each time, so that no question about overwriting comes up.
  QByteArray SavePageThroughMenu(const char* chart, const QString& name) {
    const QString path = folder_.filePath(name);
    const DialogAnswer answer =
        AnswerNext<QFileDialog>([&path](QFileDialog& dialog) { AcceptWithPath(dialog, path); });
    ChooseFromMenu(*Main().Registry().Get<Chart>(chart), "savePage");
    EXPECT_TRUE(answer.Answered()) << name.toStdString();
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
  }

  QTemporaryDir folder_;
};

// Every page as SVG and PDF holds lines and text only: no bitmap of the schematic, the spinners'
// arrows or anything else.
TEST_F(PageVectorsTest, SvgAndPdfPagesHoldNoBitmap) {
  const struct {
    const char* show;
    const char* chart;
  } pages[] = {
      {"click UpDown5 up 20", "Chart11"},
      {"show TabSheet10", "Chart17"},
      {"show TabSheet7", "Chart6"},
  };
  for (const auto& page : pages) {
    SCOPED_TRACE(page.chart);
    Play(page.show);
    const QByteArray svg = SavePageThroughMenu(page.chart, QString(page.chart) + ".svg");
    ASSERT_GT(svg.size(), 5000);
    EXPECT_FALSE(svg.contains("<image")) << "a bitmap in the SVG";
    EXPECT_TRUE(svg.contains("<path")) << "the schematic's lines";
    const QByteArray pdf = SavePageThroughMenu(page.chart, QString(page.chart) + ".pdf");
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_FALSE(pdf.contains("/Subtype /Image")) << "a bitmap in the PDF";
  }
}

// The 3x picture draws the schematic afresh at three times its size, as a screen at that density
// shows it, not the window's picture blown up.
TEST_F(PageVectorsTest, TheTripledPictureDrawsTheSchematicAtThatScale) {
  TabSheet& page = *Main().Registry().Get<TabSheet>("TabSheet2");
  const QImage tripled = PageImage(page, kPageImageScale);
  const QRect place(80 * kPageImageScale, 352 * kPageImageScale, 225 * kPageImageScale,
                    121 * kPageImageScale);
  QSvgRenderer renderer(QStringLiteral(":/schematics/Image8.svg"));
  QImage expected(place.size(), QImage::Format_RGB32);
  expected.fill(page.palette().window().color());
  {
    QPainter painter(&expected);
    QImage schematic = SchematicPicture(renderer, kPageImageScale);
    schematic.setDevicePixelRatio(1);
    painter.drawImage(QPoint(0, 0), schematic);
  }
  EXPECT_EQ(tripled.copy(place), expected);
}

}  // namespace
