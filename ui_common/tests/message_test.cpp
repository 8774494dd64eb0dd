// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The real message box (text, title, one OK button), standard error, and no
// box where no one could dismiss it.
#include "ui_common/message.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <algorithm>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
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
      {{"Broadside cannot save today's history.", "History Not Saved",
        Message::Icon::kWarning},
       QMessageBox::Warning},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message.text.toStdString());
    // The box is open, modal, when the call returns; OK closes and deletes
    // it.
    QPointer<QMessageBox> box = ShowMessageBox(nullptr, c.message);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), box.data());
    EXPECT_EQ(box->text(), c.message.text);
    EXPECT_EQ(box->windowTitle(), c.message.title);
    EXPECT_EQ(box->icon(), c.icon);
    ASSERT_EQ(box->buttons().size(), 1);
    EXPECT_EQ(box->standardButton(box->buttons()[0]), QMessageBox::Ok);
    box->buttons()[0]->click();
    EXPECT_TRUE(box.isNull() || !box->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(box.isNull());
  }
}

// A window manager's title bar writes the title larger and bold, beside
// its buttons: a box as narrow as a short text would have it cut.
TEST(MessageTest, TheBoxIsWideEnoughForItsTitle) {
  QPointer<QMessageBox> box = ShowMessageBox(
      nullptr, {"Application already running", "Multiple Instance Error"});
  ASSERT_NE(box, nullptr);
  QFont title_font = QApplication::font();
  title_font.setBold(true);
  title_font.setPointSizeF(std::max(title_font.pointSizeF(), 11.0));
  // The title, the window's icon and three buttons of 30 pixels or so.
  EXPECT_GE(box->width(),
            QFontMetrics(title_font).horizontalAdvance(box->windowTitle()) +
                100);
  box->buttons()[0]->click();
}

// A box that names a folder lets the player select its text and copy it,
// exactly as written (a name that looks like markup included).
TEST(MessageTest, TheTextCanBeSelectedAsWritten) {
  const QString text = "The history folder is:\n\n/home/<b>ann</b>/Vantor";
  QPointer<QMessageBox> box = ShowMessageBox(nullptr, {text, "History Folder"});
  ASSERT_NE(box, nullptr);
  auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  ASSERT_NE(label, nullptr);
  label->setSelection(0, static_cast<int>(text.size()));
  // Copied, the line breaks are line breaks again.
  EXPECT_EQ(label->selectedText().replace(QChar::ParagraphSeparator, u'\n'),
            text);
  box->close();
}

TEST(MessageTest, ExitAfterMessagesWaitsForTheLastBox) {
  // No box open: the status comes back at once.
  EXPECT_EQ(ExitAfterMessages(3), 3);

  QPointer<QMessageBox> first =
      ShowMessageBox(nullptr, {"Cannot open /x/BBData.txt", "Broadside"});
  QPointer<QMessageBox> second =
      ShowMessageBox(nullptr, {"Application already running", "Broadside"});
  int closed_before_return = 0;
  // The loop ends only after the second OK, with the status asked for, not
  // with the 0 of the last window closed.
  QTimer::singleShot(0, [&] {
    first->buttons()[0]->click();
    QTimer::singleShot(0, [&] {
      closed_before_return = first.isNull() || !first->isVisible() ? 1 : 0;
      second->buttons()[0]->click();
      closed_before_return += second.isNull() || !second->isVisible() ? 1 : 0;
    });
  });
  EXPECT_EQ(ExitAfterMessages(1), 1);
  EXPECT_EQ(closed_before_return, 2);
  QApplication::setQuitOnLastWindowClosed(true);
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

// A box lays its text out over lines; standard error keeps one line a
// message.
TEST(MessageTest, StandardErrorGetsOneLineAMessage) {
  ::testing::internal::CaptureStderr();
  WriteMessageToStandardError(
      {"Saving stopped.\n\nThe history folder is:\n  /home/ann/Vantor \n",
       "History Not Saved"});
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "History Not Saved: Saving stopped. The history folder is: "
            "/home/ann/Vantor\n");
}

TEST(MessageTest, HeadlessPlatformsShowNoBoxes) {
  // The suite runs offscreen unless told otherwise.
  EXPECT_EQ(CanShowMessageBoxes(),
            QGuiApplication::platformName() != "offscreen" &&
                QGuiApplication::platformName() != "minimal");
}

}  // namespace
}  // namespace vantor
