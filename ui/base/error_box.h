#pragma once

#include <QString>
#include <string_view>

class QWidget;

// The program's error box: its title and the platform's error icon, the main text in the
// student's words, wide enough to read in a line or two, and beneath it, on a line of its own, a
// text kept as it stands (a fault's standard text; empty for none). Modal over `owner` (if any),
// centred on it, answered by OK or Escape; then `owner` takes the front and the focus again.
void ShowErrorBox(QWidget* owner, const QString& objectName, const QString& text,
                  const QString& standardLine);

// A fault's box, from the fault's standard text.
void ShowFaultBox(QWidget& owner, std::string_view standardText);
