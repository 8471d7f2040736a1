#include <gtest/gtest.h>

#include <QApplication>

#include "application.h"
#include "guarded_application.h"

// The page tests share one application, on the offscreen platform unless the run names another
// (the dialog tests also run on a real X server, whose file dialog is the one people use).
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  GuardedApplication app(argc, argv);
  PrepareApplicationLook();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
