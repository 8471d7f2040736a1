#include "measurements_words.h"

MeasurementsWords MeasurementsWordsFor(std::string_view bottomTitle, std::string_view leftTitle) {
  const std::string axes =
      "По горизонтали: " + std::string(bottomTitle) + "; по вертикали: " + std::string(leftTitle);
  return {"Измерения", axes, "Копировать", "Закрыть", "—"};
}
