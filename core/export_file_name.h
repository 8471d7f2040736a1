#pragma once

#include <string>
#include <string_view>

// The name a chart's export is offered under, in the student's words: the page, then what the
// chart draws against what, "Инвертирующий сумматор — Uвых от t". Characters a file system
// refuses become "_". The page may be empty (a waveform window has none).
std::string ExportFileStem(std::string_view pageCaption, std::string_view bottomTitle,
                           std::string_view leftTitle);
