// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The call to the front between two copies, both ends in this process: the
// caller on a thread of its own, as it would block a second program, and
// the answering window on the test's event loop.
#include "ui_common/internal/running_copy_call.h"
#include "ui_common/testing/window_toolkit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLocalServer>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <thread>

namespace vantor {
namespace {

using std::chrono::milliseconds;

class RunningCopyCallTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

  QString Name() const {
#ifdef Q_OS_WIN
    return QStringLiteral("vantor-test-%1")
        .arg(QCoreApplication::applicationPid());
#else
    return folder_.filePath(QStringLiteral("Broadside.socket"));
#endif
  }

  // Calls from another thread while this one runs the event loop; whether
  // the call was answered.
  bool CallFromAnotherThread(milliseconds timeout = std::chrono::seconds(1)) {
    std::atomic<int> answered{-1};
    std::thread caller(
        [&] { answered = CallRunningCopyToTheFront(Name(), timeout) ? 1 : 0; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return answered >= 0; }, 10000));
    caller.join();
    return answered == 1;
  }

  QTemporaryDir folder_;
};

// Minimised and behind another window, the running copy's window comes back
// and takes the keyboard.
TEST_F(RunningCopyCallTest, ACallBringsTheWindowToTheFront) {
  QWidget running;
  running.setWindowTitle(QStringLiteral("Vantor Gunnery Cards"));
  running.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&running));
  QWidget other;
  other.show();
  testing::MakeActive(&other);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  running.showMinimized();

  AnswerCallsToTheFront(&running, Name());
  EXPECT_TRUE(CallFromAnotherThread());
  EXPECT_TRUE(QTest::qWaitForWindowActive(&running));
  EXPECT_FALSE(running.isMinimized());
}

// A copy killed with SIGKILL leaves its socket behind: the next copy that
// holds the lock answers in its place.
TEST_F(RunningCopyCallTest, ASocketLeftByAKilledCopyIsReplaced) {
#ifdef Q_OS_WIN
  GTEST_SKIP() << "a pipe goes with the copy that made it";
#else
  QFile stale(Name());
  ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  stale.close();
  QWidget running;
  running.show();
  AnswerCallsToTheFront(&running, Name());
  EXPECT_TRUE(CallFromAnotherThread());
#endif
}

TEST_F(RunningCopyCallTest, NoAnswerLeavesTheCallerFreeToEnd) {
  // Nothing listens.
  EXPECT_FALSE(CallFromAnotherThread(milliseconds(200)));
  // Something listens but never answers, as a hung copy would.
  QLocalServer silent;
  QLocalServer::removeServer(Name());
  ASSERT_TRUE(silent.listen(Name()));
  EXPECT_FALSE(CallFromAnotherThread(milliseconds(200)));
}

}  // namespace
}  // namespace vantor
