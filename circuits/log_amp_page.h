/*
 * Declares a page that holds its form by reference, so the form must outlive it.
 */
#pragma once

#include "controls.h"
#include "page_control.h"
#include "series.h"

class TForm1;

class LogAmpPage {
 public:
  LogAmpPage(TForm1& form, TabSheet* sheet);

 private:
  TForm1& form_;
};
