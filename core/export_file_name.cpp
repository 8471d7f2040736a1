#include "export_file_name.h"

#include "axis_units.h"

namespace {

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string ChartExportTitle(std::string_view pageCaption, std::string_view bottomTitle,
                             std::string_view leftTitle) {
  const std::string drawn = SplitAxisTitle(leftTitle).quantity;
  const std::string against = SplitAxisTitle(bottomTitle).quantity;
  std::string chart = drawn.empty() || against.empty() ? drawn + against : drawn + " от " + against;
  const std::string_view page = Trimmed(pageCaption);
  const std::string title =
      page.empty() || chart.empty() ? std::string(page) + chart : std::string(page) + " — " + chart;
  return title.empty() ? "график" : title;
}

std::string ExportFileStem(std::string_view pageCaption, std::string_view bottomTitle,
                           std::string_view leftTitle) {
  std::string stem = ChartExportTitle(pageCaption, bottomTitle, leftTitle);
  for (char& character : stem) {
    if (std::string_view("/\\:*?\"<>|").find(character) != std::string_view::npos) character = '_';
  }
  return stem;
}
