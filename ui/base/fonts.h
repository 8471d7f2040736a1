#pragma once

#include <QFont>

// The Liberation fonts stand in for the fonts the layout was measured with: Liberation Sans for
// the 8-point sans serif of the fields, Liberation Serif for Times New Roman. Sizes are in pixels
// so the layout holds at any screen density setting.
QFont DefaultFont();    // fields, buttons, tabs: 11 px
QFont LabelFont();      // page labels: Times New Roman 12 pt, 16 px
QFont AxisTitleFont();  // chart axis titles: Times New Roman 9 pt, bold, underlined
QFont AxisLabelFont();  // chart axis labels
