#pragma once

#include <optional>
#include <span>

#include "series.h"
#include "spinner_rule.h"

// Static descriptions from which the windows are built: one table per kind of control on a page.
// Positions are pixels at 96 dots per inch, relative to the page's client area.

class Field;
class Button;
class Plot;

// The typed members through which a page or window reaches its controls derive from this, so that
// a description entry can name the member its control is bound to: the control's name is written
// once, in the table, and the code uses the member's own name.
struct BoundControls {};

template <class Control>
using Binding = Control* BoundControls::*;

template <class Bindings, class Control>
constexpr Binding<Control> Bind(Control* Bindings::*member) {
  return static_cast<Binding<Control>>(member);
}

struct LabelDescription {
  const char* name;
  int left, top;
  const char* caption;
};

struct FieldDescription {
  const char* name;
  int left, top, width, height;
  const char* text;
  bool editable;
  Binding<Field> bind = nullptr;
};

struct SpinnerDescription {
  const char* name;
  int left, top, width, height;
  const char* associate;  // nullptr for a free spinner, whose position is shown nowhere
  int min, max, increment, position;
  SpinnerRepeat repeat = {};
};

struct ImageDescription {
  const char* name;
  int left, top, width, height;
  const char* resource;  // an SVG in the resources, shown at natural size from its top-left corner
  const char* accessibleName;  // what a screen reader calls it: "Схема компаратора"
};

struct ButtonDescription {
  const char* name;
  int left, top, width, height;
  const char* caption;
  int fontPixels = 0;  // character height of the caption's sans serif font, 0 for the default
  Binding<Button> bind = nullptr;
};

// A helper series (projection and construction lines, marked points, range points, a point series
// never filled) has no curve name: readouts and measurements leave it out.
inline constexpr const char* kHelperSeries = nullptr;

struct SeriesDescription {
  const char* name;
  const char* curveName;  // what a student calls the curve, "Uвых(t)"; kHelperSeries for a helper
  SeriesLook look;
  Binding<Series> bind = nullptr;
};

enum class Panning { Both, VerticalOnly };

struct ChartOptions {
  bool logarithmicBottom = false;
  std::optional<double> bottomMinimum = std::nullopt;  // fixed minimum, maximum automatic
  Panning panning = Panning::Both;
  // Space between the panel's edge and the axes, in per cent of the chart's height or width.
  int marginLeftPercent = 3;
  int marginTopPercent = 4;
  int marginRightPercent = 3;
  int marginBottomPercent = 4;
  int borderWidth = 0;     // extra panel border inside the bevel, in pixels
  int leftLabelsSize = 0;  // fixed width of the left-axis labels, 0 for automatic
  bool bottomGridVisible = true;
  double labelIncrement = 0;  // smallest step between axis labels on both axes, 0 for automatic
  bool bevel = true;          // the raised bevel around the panel
};

struct ChartDescription {
  const char* name;
  int left, top, width, height;
  const char* bottomTitle;
  const char* leftTitle;
  std::span<const SeriesDescription> series =
      {};  // in drawing order: later series over earlier ones
  ChartOptions options = {};
  Binding<Plot> bind = nullptr;
};

struct PageDescription {
  const char* sheet;
  std::span<const LabelDescription> labels = {};
  std::span<const FieldDescription> fields = {};
  std::span<const SpinnerDescription> spinners = {};
  std::span<const ImageDescription> images = {};
  std::span<const ButtonDescription> buttons = {};
  std::span<const ChartDescription> charts = {};
  std::span<const char* const> tabOrder = {};
};
