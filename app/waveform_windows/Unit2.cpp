#include "Unit2.h"

// The 32-pixel strip cuts off the button's top 8 pixels and its bottom one.
TForm2::TForm2()
    : WaveformWindow({.name = "Form2",
                      .caption = "Амплитудный модулятор",
                      .left = 235,
                      .top = 85,
                      .stripHeight = 32,
                      .buttonLeft = 232,
                      .buttonTop = -8}) {}
