/*
 * The tests grab pages, fields and charts as images and judge the layout by their pixels, with
 * widget geometry saying where to look. Play drives the window with text commands, and the
 * registry gives widgets by name. Images are compared with a computed limit, a freshly built
 * reference widget or an earlier grab of the same chart.
 */
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include "chart_readout.h"
#include "page_control.h"
#include "page_fixture.h"

namespace {

class LayoutDetailsTest : public PageTest {};

// Ink is darker than the background by more than 48 grey levels: on a background of 240 a pixel of
// 191 counts and one of 192 does not. Text lighter than its background never counts.
bool Ink(QRgb pixel, QRgb background) {
  return qGray(pixel) < qGray(background) - 48;
}

// Every caption keeps a clear pixel column from the fields and spinners on both of its sides.
TEST_F(LayoutDetailsTest, NoLabelTouchesTheControlBesideIt) {
  for (TabSheet* page : Main().Tabs()->Pages()) {
    Main().Tabs()->SetActivePage(page);
    QCoreApplication::processEvents();
    const QImage picture = page->grab().toImage();
    const QRgb background = page->palette().window().color().rgb();
    // Direct children have their geometry in page coordinates, which are also the coordinates of
    // the grabbed picture.
    for (Label* label : page->findChildren<Label*>(Qt::FindDirectChildrenOnly)) {
      // The range starts out empty and the first ink pixel sets both ends. A label without ink
      // keeps -1 on the right, which lies left of controls on the page.
      int inkLeft = picture.width();
      int inkRight = -1;
      // The caption's own pixels: none that another control (a chart's bevel) paints.
      auto others = [&](int x, int y) {
        for (const QWidget* other : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
          if (other != label && other->isVisible() && other->geometry().contains(x, y)) return true;
        }
        return false;
      };
      for (int y = label->y(); y <= label->geometry().bottom(); ++y) {
        for (int x = label->x(); x <= label->geometry().right(); ++x) {
          if (others(x, y) || !Ink(picture.pixel(x, y), background)) continue;
          inkLeft = std::min(inkLeft, x);
          inkRight = std::max(inkRight, x);
        }
      }
      for (QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const bool input = dynamic_cast<MaskEdit*>(control) || dynamic_cast<UpDown*>(control);
        const QRect box = control->geometry();
        // Only a control that shares at least one pixel row with the label stands beside it.
        if (!input || box.top() > label->geometry().bottom() || box.bottom() < label->y()) continue;
        const std::string pair = label->text().toStdString() + " (" +
                                 label->objectName().toStdString() + ") and " +
                                 control->objectName().toStdString();
        // For a field starting at column 100, the ink must end at 98 or earlier, leaving 99 clear.
        if (box.left() > label->x()) {
          EXPECT_LT(inkRight, box.left() - 1) << pair;
        } else if (box.right() + 1 >= label->x()) {
          // QRect::right() is the last column inside the box, so a box ending at 50 needs ink from
          // 52 on. A label that itself starts at 52 is skipped, as its ink cannot come nearer.
          EXPECT_GT(inkLeft, box.right() + 1) << pair;
        }
      }
    }
  }
}

// "10000" in a field narrower than its text reads from its first digit while the field has no
// focus, and the tooltip gives the whole text.
TEST_F(LayoutDetailsTest, ANarrowFieldShowsItsTextFromTheStart) {
  Play("click UpDown29 up 100");
  auto* field = Main().Registry().Get<MaskEdit>("MaskEdit10");
  ASSERT_EQ(field->Text(), "10000");
  // The reference shares the field's parent, font and geometry and has its cursor at 0, so equal
  // images mean the field is scrolled to its start. It is destroyed on return and does not stay on
  // the page.
  auto looksLikeItsStart = [field] {
    QLineEdit reference(field->parentWidget());
    reference.setFont(field->font());
    reference.setReadOnly(field->isReadOnly());
    reference.setGeometry(field->geometry());
    reference.setText(field->text());
    reference.setCursorPosition(0);
    reference.show();
    return field->grab().toImage() == reference.grab().toImage();
  };
  EXPECT_TRUE(looksLikeItsStart()) << "after the spinner's write";
  EXPECT_EQ(field->toolTip(), "10000");
  field->setFocus();
  // End moves the cursor behind the last digit, so the later match depends on the field returning
  // to its start when it loses focus.
  QTest::keyClick(field, Qt::Key_End);
  Main().Registry().Get<QWidget>("MaskEdit27")->setFocus();
  QCoreApplication::processEvents();
  EXPECT_TRUE(looksLikeItsStart()) << "after the focus has left it";
  EXPECT_TRUE(Main().Registry().Get<MaskEdit>("MaskEdit27")->toolTip().isEmpty()) << "fits";
}

// Wherever the mouse stands in the plotting area, the readout leaves the axis titles and labels
// as they were.
TEST_F(LayoutDetailsTest, TheHoverReadoutStaysInsideThePlottingArea) {
  Play("click UpDown5 up 20");
  for (const char* name : {"Chart11", "Chart10"}) {
    SCOPED_TRACE(name);
    auto* chart = Main().Registry().Get<Chart>(name);
    auto* readout = AttachedTo<ChartReadout>(*chart);
    const QRect plotting = chart->axisRect()->rect();
    const QImage before = chart->grab().toImage();
    // Pixels inside the plotting area and up to 8 pixels around it are left out of the comparison.
    const QRect rings = plotting.adjusted(-8, -8, 8, 8);
    for (int fx = 1; fx < 10; fx += 2) {
      for (int fy = 1; fy < 10; fy += 2) {
        const QPoint mouse(plotting.left() + plotting.width() * fx / 10,
                           plotting.top() + plotting.height() * fy / 10);
        QTest::mouseMove(chart, mouse);
        QCoreApplication::processEvents();
        // A readout that never appeared would leave the picture unchanged and let the comparison
        // pass for nothing.
        ASSERT_FALSE(readout->Lines().isEmpty());
        const QImage after = chart->grab().toImage();
        for (int y = 0; y < before.height(); ++y) {
          for (int x = 0; x < before.width(); ++x) {
            if (rings.contains(x, y)) continue;
            // ASSERT ends the test at the first changed pixel instead of reporting thousands.
            ASSERT_EQ(after.pixel(x, y), before.pixel(x, y))
                << "covered at " << x << ',' << y << " with the mouse at " << mouse.x() << ','
                << mouse.y();
          }
        }
      }
    }
    readout->Conceal();
  }
}

// The lower charts of the comparator and the extremum detector stand 8 pixels left of their page;
// their left axis title stays whole on the page, with curves and without.
TEST_F(LayoutDetailsTest, TheLowerChartsLeftTitleIsNotCutByThePageEdge) {
  const struct {
    const char* page;
    const char* chart;
    const char* run;
  } charts[] = {
      {"show TabSheet3", "Chart13", "click UpDown8 up 3"},
      {"show TabSheet8", "Chart15", "click UpDown11 up 3"},
  };
  for (const auto& c : charts) {
    SCOPED_TRACE(c.chart);
    auto* chart = Main().Registry().Get<Chart>(c.chart);
    // With the chart at 0 or further right, the column check below could not fail.
    ASSERT_LT(chart->x(), 0);
    // The first step only shows the page, the second adds the curves; both pictures are checked.
    for (const char* step : {c.page, c.run}) {
      Play(step);
      QCoreApplication::processEvents();
      const QImage picture = chart->grab().toImage();
      int titleOnPage = 0;
      for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width() / 4; ++x) {
          const QColor pixel = picture.pixelColor(x, y);
          const bool maroon = pixel.red() > 90 && pixel.green() < 60 && pixel.blue() < 60;
          if (!maroon) continue;
          // grab() also renders the part that the page clips. With the chart at -8, columns 0 to 7
          // are hidden and the title may start at 8.
          ASSERT_GE(x, -chart->x()) << step << ": the title reaches under the page edge at y " << y;
          ++titleOnPage;
        }
      }
      // Guards against a title that is missing altogether, which would pass the column check.
      EXPECT_GT(titleOnPage, 30) << step;
    }
  }
}

}  // namespace
