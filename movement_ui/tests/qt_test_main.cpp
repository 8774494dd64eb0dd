// Runs the window tests inside a QApplication, headless unless told
// otherwise, with the programs' base font.

#include <gtest/gtest.h>

#include <QApplication>

#include "movement_ui/open_battle_movement.h"

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  QApplication::setFont(vantor::BaseFont());
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
