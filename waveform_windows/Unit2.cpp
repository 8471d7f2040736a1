/*
 * Builds a parentless, frameless top-level window that stays on top.
 */
#include "Unit2.h"

TForm2::TForm2()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("Form2");
}
