#pragma once

#include <string>
#include <string_view>

// What the measurements window says around its table, the same in every shell.
struct MeasurementsWords {
  std::string title;  // the window's title, also its spoken name
  std::string axes;  // "По горизонтали: t, мкс; по вертикали: Uвых, В", above the table
  std::string copy;       // the button that puts the table on the clipboard
  std::string close;      // the button that closes the window
  std::string emptyCell;  // shown in a cell a curve has no value for
};

MeasurementsWords MeasurementsWordsFor(std::string_view bottomTitle, std::string_view leftTitle);
