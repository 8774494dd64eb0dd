#include "movement_ui/message_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

namespace vantor {
namespace {

TEST(MessageBoxTest, HeadlessRunsDoNotWaitForOk) {
  ASSERT_EQ(QGuiApplication::platformName(), "offscreen");
  bool box_appeared = false;
  // Should a box appear after all, close it so the test fails instead of
  // hanging.
  QTimer closer;
  closer.setSingleShot(true);
  QObject::connect(&closer, &QTimer::timeout, [&box_appeared] {
    if (QWidget* box = QApplication::activeModalWidget()) {
      box_appeared = true;
      box->close();
    }
  });
  closer.start(500);
  ShowModalMessageBox(nullptr, QMessageBox::Critical, "Helmplot", "text");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_FALSE(box_appeared);
}

}  // namespace
}  // namespace vantor
