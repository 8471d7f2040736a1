/*
 * Builds a new QFont on each call from a family and a pixel size; Qt picks another family where
 * the named one is not installed.
 */
#include "fonts.h"

namespace {

QFont PixelFont(const char* family, int pixels) {
  QFont font(family);
  font.setPixelSize(pixels);
  return font;
}

}  // namespace

QFont DefaultFont() {
  return PixelFont("Liberation Sans", 11);
}

QFont LabelFont() {
  return PixelFont("Liberation Serif", 16);
}

QFont AxisTitleFont() {
  QFont font = PixelFont("Liberation Serif", 12);
  font.setBold(true);
  font.setUnderline(true);
  return font;
}

QFont AxisLabelFont() {
  return PixelFont("Liberation Sans", 11);
}
