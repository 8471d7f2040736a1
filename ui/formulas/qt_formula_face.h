#pragma once

#include <QFont>
#include <array>
#include <string_view>

#include "formula_boxes.h"

// The label face as the core's formula layout measures it: each size it asks for is the font
// at that pixel size, upright or italic, measured by Qt as it will be painted.
class QtFormulaFace : public FormulaMetrics {
 public:
  explicit QtFormulaFace(const QFont& font);

  double Advance(std::string_view text, bool italic, double size) const override;
  double CapHeight(double size, bool italic) const override;
  double XHeight(double size) const override;
  double Descent(double size, bool italic) const override;

  // The font a run of this size and slant is painted in.
  const QFont& FontFor(double size, bool italic) const;

  struct Face;

 private:
  Face& FaceAt(double size, bool italic) const;

  QFont base_;
  // A layout asks for the same few sizes hundreds of times: each is looked up once.
  static constexpr std::size_t kRememberedFaces = 8;
  mutable std::array<Face*, kRememberedFaces> recent_{};
  mutable std::size_t recentCount_ = 0;
};
