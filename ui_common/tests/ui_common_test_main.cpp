// The shared window code's tests: one QApplication for every test, on the
// headless platform unless another is asked for, with the programs' 8-point
// Arial-metric base font.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>

#include "ui_common/tests/headless_platform.h"

int main(int argc, char* argv[]) {
  vantor::testing::UseHeadlessPlatform();
  QApplication app(argc, argv);
  QFont base;
  base.setFamilies({"Arial", "Liberation Sans", "DejaVu Sans"});
  base.setPointSizeF(8);
  QApplication::setFont(base);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
