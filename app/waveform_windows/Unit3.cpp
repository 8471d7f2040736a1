/*
 * Gives the shared waveform window the name, caption, position and strip layout for the balanced
 * modulator.
 */
#include "Unit3.h"

TForm3::TForm3()
    : WaveformWindow({.name = "Form3",
                      .caption = "Балансный модулятор",
                      .left = 192,
                      .top = 107,
                      .stripHeight = 41,
                      .buttonLeft = 228,
                      .buttonTop = 0}) {}
