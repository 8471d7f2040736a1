#pragma once

#include <QWidget>

#include "page_description.h"

// Gives a built page's controls the names a screen reader speaks: each field its label and unit,
// each spinner its field's name and each arrow "больше" or "меньше" with it, each schematic
// picture the circuit it shows. A free spinner learns here which field its handler steps.
void NameControls(const PageDescription& description, const QWidget& sheet);
