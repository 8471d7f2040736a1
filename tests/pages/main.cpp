#include <gtest/gtest.h>

#include <QApplication>

#include "application.h"

// The page tests share one application on the offscreen platform.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  PrepareApplicationLook();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
