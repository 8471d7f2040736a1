#pragma once

#include <string>
#include <string_view>

// A chart's title in its exported picture, in the student's words: the page, then what the chart
// draws against what, "Инвертирующий сумматор — Uвых от t". The page may be empty (a waveform
// window has none); "график" when nothing names it.
std::string ChartExportTitle(std::string_view pageCaption, std::string_view bottomTitle,
                             std::string_view leftTitle);

// The name the chart's export is offered under: its title, with "_" for the characters a file
// system refuses.
std::string ExportFileStem(std::string_view pageCaption, std::string_view bottomTitle,
                           std::string_view leftTitle);
