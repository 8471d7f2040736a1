#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "formula_boxes.h"

// The formula face's measures as a shell hands them over in text, one item a line, sizes per
// pixel of text size:
//   cap 0.662 / x 0.459 / descent 0.216
//   upright 41 0.722 / italic 41 0.611   (a character's code point in hex, its advance)
// A character the table lacks takes the advance of a digit.
class FormulaFaceTable : public FormulaMetrics {
 public:
  // Nothing when a line cannot be read.
  static std::optional<FormulaFaceTable> Read(std::string_view text);

  // Per pixel of text size.
  double Advance(std::string_view text, bool italic) const;
  double CapHeight() const { return cap_; }
  double XHeight() const { return x_; }
  double Descent() const { return descent_; }

  double Advance(std::string_view text, bool italic, double size) const override {
    return Advance(text, italic) * size;
  }
  double CapHeight(double size, bool /*italic*/) const override { return cap_ * size; }
  double XHeight(double size) const override { return x_ * size; }
  double Descent(double size, bool /*italic*/) const override { return descent_ * size; }

 private:
  double cap_ = 0.66;
  double x_ = 0.46;
  double descent_ = 0.22;
  std::map<char32_t, double> upright_;
  std::map<char32_t, double> italic_;
};
