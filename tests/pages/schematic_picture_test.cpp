#include "schematic_picture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <optional>
#include <stack>

#include "lab.h"
#include "page_fixture.h"

namespace {

// Every picture the pages' descriptions show.
std::vector<ImageDescription> Pictures() {
  static const Lab lab;
  std::vector<ImageDescription> pictures;
  for (const auto& page : lab.Pages()) {
    for (const ImageDescription& image : page->Description().images) pictures.push_back(image);
  }
  return pictures;
}

// The tolerance absorbs floating-point error in sums of offsets and half widths.
bool Whole(double value) {
  return std::fabs(value - std::round(value)) < 1e-9;
}

// What an element inherits from its groups.
struct Inherited {
  // These are SVG's own initial values, so a shape that names no fill counts as filled black, and
  // CheckStroke does not keep its outline for measuring.
  double strokeWidth = 1;
  QString stroke = "none";
  QString fill = "#000";
  // The sum of the translations met so far: a group moved by (10, 0) inside one moved by (0, 5)
  // gives (10, 5).
  double dx = 0, dy = 0;
  QString group;  // the nearest group with an id
};

struct Segment {
  double x1, y1, x2, y2;
};

// A horizontal or vertical stroke as drawn, its groups' translations applied.
struct AxisStroke {
  Segment at;
  double width;
};

struct Inspection {
  QStringList faults;
  std::vector<AxisStroke> strokes;
};

std::vector<double> Numbers(const QString& text) {
  static const QRegularExpression number(R"(-?\d+(\.\d+)?)");
  std::vector<double> numbers;
  for (auto match = number.globalMatch(text); match.hasNext();)
    numbers.push_back(match.next().captured().toDouble());
  return numbers;
}

// The straight segments of a path written with absolute M, L, H, V and Z; nothing for another
// command.
std::optional<std::vector<Segment>> PathSegments(const QString& data) {
  // Letters and numbers become separate tokens and separators are skipped: "M10,20H30" gives M,
  // 10, 20, H, 30.
  static const QRegularExpression token(R"([A-Za-z]|-?\d+(\.\d+)?)");
  std::vector<Segment> segments;
  double x = 0, y = 0, startX = 0, startY = 0;
  QChar command;
  std::vector<double> pending;
  auto lineTo = [&](double toX, double toY) {
    segments.push_back({x, y, toX, toY});
    x = toX;
    y = toY;
  };
  // "M10 20 H30 V40 Z" gives (10, 20) to (30, 20), on to (30, 40), and back to (10, 20). The
  // command stays in force until the next letter, so repeated coordinates go on drawing.
  for (auto match = token.globalMatch(data); match.hasNext();) {
    const QString part = match.next().captured();
    if (part[0].isLetter()) {
      command = part[0];
      // Z takes no numbers, so it must draw here, back to the point the last M set. Relative,
      // lower-case commands fail the check below and give up the whole path.
      if (command == 'Z') lineTo(startX, startY);
      if (!QString("MLHVZ").contains(command)) return std::nullopt;
      continue;
    }
    pending.push_back(part.toDouble());
    if (command == 'H') {
      lineTo(pending[0], y);
    } else if (command == 'V') {
      lineTo(x, pending[0]);
    } else if (pending.size() == 2 && command == 'M') {
      x = startX = pending[0];
      y = startY = pending[1];
      // Further pairs after an M are lines, as SVG has it: "M0 0 10 0 10 5" draws two.
      command = 'L';
    } else if (pending.size() == 2 && command == 'L') {
      lineTo(pending[0], pending[1]);
    } else {
      // The first number of a pair waits in pending for its second, so the clear below must be
      // passed over.
      continue;
    }
    pending.clear();
  }
  return segments;
}

std::vector<Segment> Joined(const std::vector<double>& points, bool closed) {
  std::vector<Segment> segments;
  // Points are a flat list of x and y. The points 0,0 10,0 10,5 give two segments, and a closed
  // shape adds (10, 5) to (0, 0). A lone last number is ignored here.
  for (std::size_t i = 2; i + 1 < points.size(); i += 2)
    segments.push_back({points[i - 2], points[i - 1], points[i], points[i + 1]});
  if (closed && points.size() >= 4)
    segments.push_back({points[points.size() - 2], points.back(), points[0], points[1]});
  return segments;
}

// The element's state: its groups' with its own attributes over it.
Inherited Inherit(Inherited state, const QXmlStreamAttributes& attributes, const QString& where,
                  QStringList& faults) {
  static const QRegularExpression translate(R"(^translate\(\s*(-?[\d.]+)[\s,]+(-?[\d.]+)\s*\)$)");
  if (attributes.hasAttribute("id")) state.group = attributes.value("id").toString();
  if (attributes.hasAttribute("stroke-width"))
    state.strokeWidth = attributes.value("stroke-width").toDouble();
  if (attributes.hasAttribute("stroke")) state.stroke = attributes.value("stroke").toString();
  if (attributes.hasAttribute("fill")) state.fill = attributes.value("fill").toString();
  if (attributes.hasAttribute("transform")) {
    const auto match = translate.match(attributes.value("transform").toString());
    if (!match.hasMatch()) faults << where + ": a transform other than a translation";
    // After a failed match the captures are empty and convert to 0, so the fault is noted and the
    // offset stays as it was.
    state.dx += match.captured(1).toDouble();
    state.dy += match.captured(2).toDouble();
  }
  return state;
}

// The straight segments a shape draws (none for a circle); nothing for an element that draws no
// shape.
std::optional<std::vector<Segment>> ShapeSegments(const QString& element,
                                                  const QXmlStreamAttributes& attributes,
                                                  const QString& where, QStringList& faults) {
  // A missing attribute converts to 0, which is also SVG's default for these coordinates.
  auto number = [&](const char* name) { return attributes.value(name).toDouble(); };
  if (element == "line") return {{{number("x1"), number("y1"), number("x2"), number("y2")}}};
  if (element == "polyline" || element == "polygon")
    return Joined(Numbers(attributes.value("points").toString()), element == "polygon");
  if (element == "rect") {
    const double x = number("x"), y = number("y"), w = number("width"), h = number("height");
    return {
        {{x, y, x + w, y}, {x + w, y, x + w, y + h}, {x, y + h, x + w, y + h}, {x, y, x, y + h}}};
  }
  if (element == "path") {
    const auto parsed = PathSegments(attributes.value("d").toString());
    if (!parsed) faults << where + ": a path command other than M, L, H, V and Z";
    // A path that cannot be read still counts as a shape, without segments, so Inspect goes on to
    // check its group and stroke width.
    return parsed.value_or(std::vector<Segment>{});
  }
  // An empty list, unlike nullopt, keeps the circle subject to the group and stroke width checks.
  if (element == "circle") return std::vector<Segment>{};
  return std::nullopt;
}

// A stroked shape's width, and each of its horizontal and vertical segments on the pixel grid,
// kept for the thickness test.
void CheckStroke(const Inherited& state, const std::vector<Segment>& segments, const QString& where,
                 Inspection& inspection) {
  if (!Whole(state.strokeWidth) || state.strokeWidth < 1)
    inspection.faults << where + QString(": stroke %1 wide").arg(state.strokeWidth);
  const double half = state.strokeWidth / 2;
  for (const Segment& s : segments) {
    // A segment of no length, such as a Z on a path already back at its start, is neither
    // horizontal nor vertical.
    const bool horizontal = s.y1 == s.y2 && s.x1 != s.x2;
    const bool vertical = s.x1 == s.x2 && s.y1 != s.y2;
    if (horizontal && !Whole(s.y1 + state.dy - half))
      inspection.faults << where + QString(": horizontal stroke at y = %1 off the grid").arg(s.y1);
    if (vertical && !Whole(s.x1 + state.dx - half))
      inspection.faults << where + QString(": vertical stroke at x = %1 off the grid").arg(s.x1);
    // A filled shape's outline is part of a bar, not a line.
    if ((horizontal || vertical) && state.fill == "none") {
      inspection.strokes.push_back(
          {{s.x1 + state.dx, s.y1 + state.dy, s.x2 + state.dx, s.y2 + state.dy},
           state.strokeWidth});
    }
  }
}

// Every way in which a schematic's SVG breaks the rules of a crisp monochrome drawing: black only,
// lines in the group "drawing" and texts in "labels", whole stroke widths, and every horizontal
// or vertical stroke with its edges on the pixel grid at 1x (a 1-pixel line at half a pixel).
Inspection Inspect(const QString& resource) {
  QFile file(resource);
  if (!file.open(QIODevice::ReadOnly)) return {{"cannot open"}, {}};
  QXmlStreamReader xml(&file);
  std::stack<Inherited> inherited;
  // A base state under the root element, so that top() is valid for the first element and the last
  // pop still finds its own entry.
  inherited.push({});
  Inspection inspection;
  QStringList& faults = inspection.faults;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isEndElement()) {
      inherited.pop();
      continue;
    }
    if (!xml.isStartElement()) continue;
    const QXmlStreamAttributes attributes = xml.attributes();
    const QString element = xml.name().toString();
    const QString where = QString("%1 at line %2").arg(element).arg(xml.lineNumber());
    const Inherited state = Inherit(inherited.top(), attributes, where, faults);
    // Pushed before any of the continues below, since every end element pops one state, and a
    // self-closing element reports an end too.
    inherited.push(state);
    for (const QString& colour : {state.stroke, state.fill}) {
      if (colour != "none" && colour != "#000" && colour != "#000000")
        faults << where + ": colour " + colour;
    }
    if (element == "text") {
      if (state.group != "labels") faults << where + ": a text outside the labels";
      continue;
    }
    const auto segments = ShapeSegments(element, attributes, where, faults);
    if (!segments) continue;
    if (state.group != "drawing") faults << where + ": a shape outside the drawing";
    if (state.stroke != "none") CheckStroke(state, *segments, where, inspection);
  }
  // A parse error also ends the loop, so without this line a malformed file would show only the
  // faults found before the break.
  if (xml.hasError()) faults << xml.errorString();
  return inspection;
}

// How many black pixels a stroke is thick, the median along its length: a junction dot or a
// crossing line here and there does not count.
int Thickness(const QImage& drawing, const AxisStroke& stroke, double ratio) {
  const bool horizontal = stroke.at.y1 == stroke.at.y2;
  const double from =
      std::min(horizontal ? stroke.at.x1 : stroke.at.y1, horizontal ? stroke.at.x2 : stroke.at.y2) *
      ratio;
  const double to =
      std::max(horizontal ? stroke.at.x1 : stroke.at.y1, horizontal ? stroke.at.x2 : stroke.at.y2) *
      ratio;
  // Truncation picks the pixel row or column that holds the centre line: y = 10.5 is row 10 at 1x
  // and row 21 at 2x.
  const int across = static_cast<int>((horizontal ? stroke.at.y1 : stroke.at.x1) * ratio);
  auto black = [&](int along, int offset) {
    const int x = horizontal ? along : offset;
    const int y = horizontal ? offset : along;
    // Only fully opaque pixels count, and valid() ends the runs below at the image's border.
    return drawing.valid(x, y) && qAlpha(drawing.pixel(x, y)) == 255;
  };
  std::vector<int> runs;
  // The end pixels are left out, where other lines may join: a stroke from 10 to 20 at 1x is
  // measured at 11 to 19. One from 10 to 11 leaves nothing, hence the -1.
  for (int along = static_cast<int>(from) + 1; along < static_cast<int>(to); ++along) {
    int run = 0;
    if (black(along, across)) {
      run = 1;
      for (int offset = across - 1; black(along, offset); --offset) ++run;
      for (int offset = across + 1; black(along, offset); ++offset) ++run;
    }
    runs.push_back(run);
  }
  if (runs.empty()) return -1;
  // Only the middle element has to be in place: runs of 1, 1, 5, 1, 1 give 1, whatever crosses at
  // the 5. A gap counts as 0, so a line broken along most of its length fails.
  std::nth_element(runs.begin(), runs.begin() + runs.size() / 2, runs.end());
  return runs[runs.size() / 2];
}

TEST(SchematicPicture, EveryDrawingIsBlackWithItsLinesOnThePixelGrid) {
  for (const ImageDescription& picture : Pictures()) {
    const QStringList faults = Inspect(picture.resource).faults;
    EXPECT_TRUE(faults.isEmpty()) << picture.name << ":\n" << faults.join('\n').toStdString();
  }
}

TEST(SchematicPicture, DrawingIsSolidBlackAndItsLinesWholePixelsWideAtEveryScale) {
  for (const ImageDescription& image : Pictures()) {
    const char* picture = image.name;
    QSvgRenderer renderer(QString(image.resource));
    ASSERT_TRUE(renderer.isValid()) << picture;
    const std::vector<AxisStroke> strokes = Inspect(image.resource).strokes;
    ASSERT_FALSE(strokes.empty()) << picture;
    for (const double ratio : {1.0, 1.5, 2.0}) {
      const QImage drawing = MonochromeDrawing(renderer, ratio);
      int other = 0;
      for (int y = 0; y < drawing.height(); ++y) {
        for (int x = 0; x < drawing.width(); ++x) {
          const QRgb pixel = drawing.pixel(x, y);
          other += pixel != qRgba(0, 0, 0, 255) && qAlpha(pixel) != 0;
        }
      }
      EXPECT_EQ(other, 0) << picture << " at " << ratio;
      // A 1-unit line is 1 pixel thick at 1x, 2 at 2x, and 1 or 2 at 1.5x.
      for (const AxisStroke& stroke : strokes) {
        const int thickness = Thickness(drawing, stroke, ratio);
        if (thickness < 0) continue;  // too short to measure
        EXPECT_GE(thickness, std::floor(stroke.width * ratio))
            << picture << " at " << ratio << ": stroke (" << stroke.at.x1 << ", " << stroke.at.y1
            << ") to (" << stroke.at.x2 << ", " << stroke.at.y2 << ")";
        EXPECT_LE(thickness, std::ceil(stroke.width * ratio))
            << picture << " at " << ratio << ": stroke (" << stroke.at.x1 << ", " << stroke.at.y1
            << ") to (" << stroke.at.x2 << ", " << stroke.at.y2 << ")";
      }
    }
  }
}

TEST(SchematicPicture, DrawingStandsWhereTheWholeDocumentPutsIt) {
  for (const ImageDescription& image : Pictures()) {
    const char* picture = image.name;
    QSvgRenderer renderer(QString(image.resource));
    QImage whole(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    QPainter painter(&whole);
    renderer.render(&painter, QRectF(QPointF(0, 0), renderer.defaultSize()));
    painter.end();
    const QImage shown = SchematicPicture(renderer, 1);
    int solid = 0, missing = 0;
    for (int y = 0; y < whole.height(); ++y) {
      for (int x = 0; x < whole.width(); ++x) {
        if (qAlpha(whole.pixel(x, y)) < 224) continue;
        ++solid;
        missing += qAlpha(shown.pixel(x, y)) == 0;
      }
    }
    EXPECT_GT(solid, 100) << picture;
    EXPECT_EQ(missing, 0) << picture;
  }
}

TEST(SchematicPicture, LabelsStayOverTheDrawing) {
  QSvgRenderer renderer(QStringLiteral(":/schematics/Image8.svg"));
  const QImage drawing = MonochromeDrawing(renderer, 1);
  const QImage picture = SchematicPicture(renderer, 1);
  int labelPixels = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      labelPixels += qAlpha(drawing.pixel(x, y)) == 0 && qAlpha(picture.pixel(x, y)) != 0;
    }
  }
  // "Uc1", "Uc2", "R1", "R2", "R" and "Uвых" in 13-pixel type.
  EXPECT_GT(labelPixels, 200);
}

// Room around the picture, in device pixels, for ink that a label puts outside it.
constexpr int kMargin = 48;

// Where a label's ink, its faintest antialiasing included, leaves the shown part of its picture
// (the document clipped at its control) or comes nearer than a device pixel of air to the drawing
// or to the picture's edge, at a device pixel ratio.
QStringList CrampedLabels(QSvgRenderer& renderer, const QSize& control, double ratio = 1) {
  const QSize document = renderer.defaultSize();
  const QSizeF shownSize = QSizeF(document.boundedTo(control)) * ratio;
  const QRect shown(0, 0, static_cast<int>(std::floor(shownSize.width())),
                    static_cast<int>(std::floor(shownSize.height())));
  const QRect withAir = shown.adjusted(1, 1, -1, -1);
  const QImage drawing = MonochromeDrawing(renderer, ratio);
  QImage labels(drawing.size() + QSize(2 * kMargin, 2 * kMargin),
                QImage::Format_ARGB32_Premultiplied);
  labels.fill(Qt::transparent);
  QPainter painter(&labels);
  painter.translate(kMargin, kMargin);
  painter.scale(ratio, ratio);
  renderer.render(&painter, "labels", renderer.boundsOnElement("labels"));
  painter.end();
  auto drawn = [&](int x, int y) { return drawing.valid(x, y) && qAlpha(drawing.pixel(x, y)); };
  QStringList faults;
  for (int row = 0; row < labels.height(); ++row) {
    for (int column = 0; column < labels.width(); ++column) {
      if (qAlpha(labels.pixel(column, row)) == 0) continue;
      const QPoint at(column - kMargin, row - kMargin);
      const QString where = QString("(%1, %2)").arg(at.x()).arg(at.y());
      if (!withAir.contains(at)) faults << where + ": at or past the picture's edge";
      bool touches = false;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) touches = touches || drawn(at.x() + dx, at.y() + dy);
      }
      if (touches) faults << where + ": touching the drawing";
    }
  }
  return faults;
}

using SchematicLabels = PageTest;

TEST_F(SchematicLabels, EveryLabelInsideItsPictureWithAPixelOfAir) {
  for (const ImageDescription& picture : Pictures()) {
    const QString name = picture.name;
    const QWidget* control = Main().Registry().Find(name);
    ASSERT_NE(control, nullptr) << name.toStdString();
    QSvgRenderer renderer(QString(picture.resource));
    for (const double ratio : {1.0, 1.5, 2.0}) {
      const QStringList faults = CrampedLabels(renderer, control->size(), ratio);
      EXPECT_TRUE(faults.isEmpty())
          << name.toStdString() << " at " << ratio << ", " << faults.size() << " pixels of ink:\n"
          << faults.mid(0, 12).join('\n').toStdString();
    }
  }
}

// The check itself: a label moved onto a line or past the bottom is found.
TEST(SchematicLabelCheck, FindsALabelOnALineAndOnePastTheEdge) {
  const struct {
    const char* label;
    const char* fault;
  } cases[] = {
      {R"(<text x="20" y="45" font-size="12">R</text>)", "touching the drawing"},
      {R"(<text x="60" y="62" font-size="12">E</text>)", "past the picture's edge"},
      {R"(<text x="60" y="25" font-size="12">U</text>)", nullptr},
  };
  for (const auto& entry : cases) {
    const QString svg =
        QString(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="60">)"
                R"(<g id="drawing"><path d="M0 40.5 H100" stroke="#000"/></g>)"
                R"(<g id="labels"><g font-family="Liberation Serif">%1</g></g></svg>)")
            .arg(entry.label);
    QSvgRenderer renderer(svg.toUtf8());
    const QString faults = CrampedLabels(renderer, QSize(200, 200)).join('\n');
    if (entry.fault)
      EXPECT_TRUE(faults.contains(entry.fault)) << entry.label << faults.toStdString();
    else
      EXPECT_TRUE(faults.isEmpty()) << entry.label << faults.toStdString();
  }
}

}  // namespace
