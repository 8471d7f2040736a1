#include "qt_formula_face.h"

#include <QFontMetricsF>
#include <QString>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

namespace {

struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const {
    return std::hash<std::string_view>{}(text);
  }
};

}  // namespace

// A face at one size, measured once: a click lays the same few texts out again, and measuring
// a text shapes it anew each time.
struct QtFormulaFace::Face {
  QFont font;
  double size = 0;
  double capHeight = 0;
  double descent = 0;
  double xHeight = 0;
  std::unordered_map<std::string, double, TextHash, std::equal_to<>> advances{};

  double Advance(std::string_view text) {
    // Numbers change with every run; the cache forgets them now and then.
    constexpr std::size_t kMostTexts = 4096;
    if (const auto found = advances.find(text); found != advances.end()) return found->second;
    if (advances.size() > kMostTexts) advances.clear();
    const QString shaped = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return advances[std::string(text)] = QFontMetricsF(font).horizontalAdvance(shaped);
  }
};

namespace {

QtFormulaFace::Face& FaceOf(const QFont& base, int pixelSize, bool italic) {
  using Key = std::tuple<QString, int, bool, bool>;
  static std::map<Key, std::unique_ptr<QtFormulaFace::Face>> faces;
  auto& face = faces[Key(base.family(), pixelSize, italic, base.bold())];
  if (!face) {
    QFont font = base;
    font.setPixelSize(pixelSize);
    font.setItalic(italic);
    const QFontMetricsF metrics(font);
    face = std::make_unique<QtFormulaFace::Face>(
        QtFormulaFace::Face{font, static_cast<double>(pixelSize), metrics.capHeight(),
                            metrics.descent(), metrics.xHeight()});
  }
  return *face;
}

}  // namespace

QtFormulaFace::QtFormulaFace(const QFont& font) : base_(font) {}

QtFormulaFace::Face& QtFormulaFace::FaceAt(double size, bool italic) const {
  const int pixelSize = static_cast<int>(std::lround(size));
  for (std::size_t i = 0; i < recentCount_; ++i) {
    Face& face = *recent_[i];
    if (face.font.pixelSize() == pixelSize && face.font.italic() == italic) return face;
  }
  Face& face = FaceOf(base_, pixelSize, italic);
  if (recentCount_ < kRememberedFaces) recent_[recentCount_++] = &face;
  return face;
}

double QtFormulaFace::Advance(std::string_view text, bool italic, double size) const {
  return FaceAt(size, italic).Advance(text);
}

double QtFormulaFace::CapHeight(double size, bool italic) const {
  return FaceAt(size, italic).capHeight;
}

double QtFormulaFace::XHeight(double size) const {
  return FaceAt(size, false).xHeight;
}

double QtFormulaFace::Descent(double size, bool italic) const {
  return FaceAt(size, italic).descent;
}

const QFont& QtFormulaFace::FontFor(double size, bool italic) const {
  return FaceAt(size, italic).font;
}
