/*
 * Turns curves into rows of finished text in two steps. MeasurementTable takes the axes and units
 * from the titles, measures each curve and formats its values through ReportNumber, always with a
 * dot; TabSeparated later joins the cells and only then puts in the user's decimal point. The
 * table in between therefore does not depend on the locale.
 */
#include "measurement_table.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "curve_measurements.h"
#include "number_chars.h"

namespace {

// An empty unit leaves the heading without a trailing comma.
std::string WithUnit(const char* heading, const std::string& unit) {
  return unit.empty() ? heading : std::string(heading) + ", " + unit;
}

std::string Cell(std::optional<double> value) {
  return value ? ReportNumber(*value) : std::string();
}

}  // namespace

// Written as printf writes it in the C locale: the program's decimal point is a dot, whatever
// locale the user's session hands the C library.
std::string ReportNumber(double value) {
  // Negative zero compares equal to 0, so the assignment drops its sign before any text is made.
  if (value == 0) value = 0;  // no "-0"
  const std::string text = GeneralChars(value, 6);
  const double magnitude = std::fabs(value);
  // Text without an exponent is already plain. Outside this range the exponent stays, as the zeros
  // would make the number too long to read; zero also leaves here, so the logarithm below never
  // receives it.
  if (text.find('e') == std::string::npos || !(magnitude >= 1e-4 && magnitude < 1e15)) {
    return text;
  }
  const int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
  // Six significant digits leave 5 - exponent of them after the point, and none once the exponent
  // reaches 5.
  const int decimals = std::max(0, 5 - exponent);
  // Digits past the sixth of a large number become zeros.
  const double unit = std::pow(10.0, std::max(0, exponent - 5));
  // For 1234567 the exponent is 6 and the unit 10: 123456.7 rounds to 123457, which gives 1234570.
  std::string plain = FixedChars(std::round(value / unit) * unit, decimals);
  // Zeros are stripped only after a decimal point; without this test 1000000 would shrink to 1.
  if (plain.find('.') != std::string::npos) {
    while (plain.back() == '0') plain.pop_back();
    if (plain.back() == '.') plain.pop_back();
  }
  return plain;
}

std::vector<std::vector<std::string>> MeasurementTable(std::span<const NamedCurve> curves,
                                                       std::string_view bottomTitle,
                                                       std::string_view leftTitle,
                                                       bool logarithmicBottom) {
  const ChartAxes axes = AxesOfTitles(bottomTitle, leftTitle, logarithmicBottom);
  const std::string bottomUnit = SplitAxisTitle(bottomTitle).unit;
  const std::string leftUnit = SplitAxisTitle(leftTitle).unit;
  const bool time = axes.secondsPerBottomUnit.has_value();
  const bool frequency = axes.hertzPerBottomUnit.has_value();

  std::vector<std::vector<std::string>> table;
  std::vector<std::string> heading = {"Кривая",
                                      WithUnit("Минимум", leftUnit),
                                      WithUnit("Максимум", leftUnit),
                                      WithUnit("Размах", leftUnit),
                                      WithUnit("Среднее", leftUnit),
                                      WithUnit("СКЗ", leftUnit)};
  const FrequencyUnit frequencyUnit = FrequencyUnitOfTime(bottomUnit);
  // The same two flags, in the same order, add the optional cells to each row below; a change here
  // must be made there too, or values land under the wrong heading.
  if (time) {
    heading.push_back(WithUnit("Период", bottomUnit));
    heading.push_back(WithUnit("Частота", std::string(frequencyUnit.name)));
  }
  if (frequency) heading.push_back(WithUnit("Частота среза −3 дБ", bottomUnit));
  table.push_back(std::move(heading));

  for (const NamedCurve& curve : curves) {
    const auto measured = MeasureCurve(curve.points, axes);
    // A curve without measurements gets no row, so a chart of empty curves yields the heading
    // alone.
    if (!measured) continue;
    // A mean a billion times smaller than the swing is a sine's rounding error: shown as 0.
    const double mean =
        std::fabs(measured->mean) < measured->peakToPeak * 1e-9 ? 0 : measured->mean;
    std::vector<std::string> row = {curve.name,
                                    ReportNumber(measured->minimum),
                                    ReportNumber(measured->maximum),
                                    ReportNumber(measured->peakToPeak),
                                    ReportNumber(mean),
                                    ReportNumber(measured->rms)};
    if (time) {
      row.push_back(Cell(measured->period));
      // The measured frequency is in hertz: 2000 Hz under a heading whose unit is 1000 Hz is shown
      // as 2. An absent frequency stays absent and becomes an empty cell.
      row.push_back(Cell(measured->frequency
                             ? std::optional<double>(*measured->frequency / frequencyUnit.hertz)
                             : std::nullopt));
    }
    if (frequency) row.push_back(Cell(measured->cutoff));
    table.push_back(std::move(row));
  }
  return table;
}

std::string TabSeparated(const std::vector<std::vector<std::string>>& table, char decimalPoint) {
  std::string text;
  for (std::size_t r = 0; r < table.size(); ++r) {
    const auto& row = table[r];
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i > 0) text += '\t';
      // Below the heading, every cell after the curve's name is a number.
      const bool number = r > 0 && i > 0;
      for (const char character : row[i]) {
        // Only number cells are changed, so a dot in a curve's name or in a heading survives.
        text += number && character == '.' ? decimalPoint : character;
      }
    }
    text += '\n';
  }
  return text;
}
