#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "axis_ranges.h"

// The characters an axis label is written with, in the order of LabelMetrics::advances.
inline constexpr std::string_view kLabelAlphabet = "0123456789 .-e";

// The label font as a shell measures it: each character's advance and the line height, in pixels.
struct LabelMetrics {
  std::array<double, kLabelAlphabet.size()> advances{};
  double lineHeight = 13;
};

// A label's width: the advances of its characters; one outside the alphabet counts as the widest.
double LabelWidth(std::string_view text, const LabelMetrics& font);

// One axis as the chart draws it.
struct TickedAxis {
  AxisSpan span;
  int pixels = 0;         // the axis's length on screen
  bool vertical = false;  // a left axis stacks its labels, a bottom axis sets them side by side
  bool logarithmic = false;
  int maxDecimals = 3;             // "###0.####" keeps four, "#,##0.###" three
  bool groupDigits = true;         // thousands grouped by spaces
  double minimumStep = 0;          // the chart's smallest step between labels, 0 for none
  std::size_t maxCharacters = 10;  // beyond this a label takes the compact exponent form
  // Pixels a fixed label space holds, 0 for none: then as many characters as the font's digits
  // fill it, and one more, as the point and the minus are narrower than a digit.
  int fixedLabelWidth = 0;
};

struct AxisTicks {
  std::vector<double> major;  // labelled ticks within the span, in ascending order
  std::vector<double> minor;
  std::vector<std::string> labels;  // one per major tick
};

// Ticks and their labels, chosen so that no two labels overlap or stand closer than a digit's
// width: about five labelled ticks at a step of 1, 2, 2.5 or 5 times a power of ten (a logarithmic
// axis by decades), four minor ticks between two labelled ones (eight in a decade); where the
// labels would crowd, the next larger step, until they stand apart or one label is left.
AxisTicks ChooseAxisTicks(const TickedAxis& axis, const LabelMetrics& font);

// Where the edges of two labels meet: the free pixels between neighbours must be at least this.
double LabelGap(const TickedAxis& axis, const LabelMetrics& font);
