// The real message box (text, title, one OK button), standard error, and no
// box where no one could dismiss it.
#include "ui_common/message.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace vantor {
namespace {

TEST(MessageTest, TheBoxShowsTextTitleAndOneOkButton) {
  const struct {
    Message message;
    QMessageBox::Icon icon;
  } cases[] = {
      {{"The gunnery factor must be a number.", "Gunnery Factor"},
       QMessageBox::NoIcon},
      {{"You must enter a valid Battle Movement Display zone number.",
        "Data Missing"},
       QMessageBox::NoIcon},
      {{"Cannot open /x/BBData.txt", "Broadside", Message::Icon::kCritical},
       QMessageBox::Critical},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message.text.toStdString());
    bool seen = false;
    // The box is modal: read it and press OK from inside its event loop.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      seen = true;
      EXPECT_EQ(box->text(), c.message.text);
      EXPECT_EQ(box->windowTitle(), c.message.title);
      EXPECT_EQ(box->icon(), c.icon);
      ASSERT_EQ(box->buttons().size(), 1);
      EXPECT_EQ(box->standardButton(box->buttons()[0]), QMessageBox::Ok);
      box->buttons()[0]->click();
    });
    ShowMessageBox(nullptr, c.message);
    EXPECT_TRUE(seen);
  }
}

TEST(MessageTest, ReportWritesToStandardErrorAndNeverWaitsHeadless) {
  if (CanShowMessageBoxes()) {
    GTEST_SKIP()
        << "a box would wait for a click; run on QT_QPA_PLATFORM=offscreen";
  }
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
  ::testing::internal::CaptureStderr();
  ReportMessage(nullptr,
                {"Application already running", "Multiple Instance Error"});
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "Multiple Instance Error: Application already running\n");
  EXPECT_FALSE(box_appeared);
}

TEST(MessageTest, HeadlessPlatformsShowNoBoxes) {
  // The suite runs offscreen unless told otherwise.
  EXPECT_EQ(CanShowMessageBoxes(),
            QGuiApplication::platformName() != "offscreen" &&
                QGuiApplication::platformName() != "minimal");
}

}  // namespace
}  // namespace vantor
