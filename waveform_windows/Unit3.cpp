/*
 * Builds a parentless, frameless top-level window that stays on top.
 */
#include "Unit3.h"

TForm3::TForm3()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("Form3");
}
