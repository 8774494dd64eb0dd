// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The call to the front between two copies: the caller is a program of its
// own (running_copy_caller), as a refused copy is, and the answering window
// is on the test's event loop. On Linux the call goes over a session bus
// of the test's own, never the player's.
#include "ui_common/internal/running_copy_call.h"
#include "ui_common/testing/window_toolkit.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <chrono>

#ifndef Q_OS_WIN
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#endif

namespace vantor {
namespace {

using std::chrono::milliseconds;

class RunningCopyCallTest : public ::testing::Test {
 protected:
#ifndef Q_OS_WIN
  // One bus for the whole process: Qt keeps its first session bus.
  static void SetUpTestSuite() {
    busDaemon_ = new QProcess;
    busDaemon_->start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"),
                        QStringLiteral("--print-address=1")});
    ASSERT_TRUE(busDaemon_->waitForStarted())
        << "dbus-daemon is needed (apt-get install dbus-daemon)";
    while (!busDaemon_->canReadLine()) {
      ASSERT_TRUE(busDaemon_->waitForReadyRead(10000))
          << "dbus-daemon gave no address";
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS",
            busDaemon_->readLine().trimmed());
  }
  static void TearDownTestSuite() {
    busDaemon_->kill();
    busDaemon_->waitForFinished();
    delete busDaemon_;
    busDaemon_ = nullptr;
  }
#endif

  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
#ifndef Q_OS_WIN
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected());
#endif
  }

  // A fresh ID for each test, so that no name outlives its test.
  RunningCopyAddress Address() const {
    static int tests = 0;
    return {.application_id = QStringLiteral("test.vantor.call%1_%2")
                                  .arg(QCoreApplication::applicationPid())
                                  .arg(++tests),
            .lock_path = folder_.filePath(QStringLiteral("Broadside.lock"))};
  }

  // Starts answering as the running copy does, and waits until a caller
  // can reach it.
  static void Answer(QWidget* window, const RunningCopyAddress& address) {
    AnswerCallsToTheFront(window, address);
#ifndef Q_OS_WIN
    // The bus name is asked for without waiting: wait here.
    ASSERT_TRUE(QTest::qWaitFor([&] {
      return QDBusConnection::sessionBus().interface()->isServiceRegistered(
          address.application_id);
    }));
#endif
  }

  // Starts the caller program with the address and its timeout.
  static void StartCaller(QProcess& caller, const RunningCopyAddress& address,
                          milliseconds timeout) {
    caller.start(QCoreApplication::applicationDirPath() +
                     QStringLiteral("/running_copy_caller"),
                 {address.application_id, address.lock_path,
                  QString::number(timeout.count())});
    ASSERT_TRUE(caller.waitForStarted()) << "no running_copy_caller";
  }

  // Calls from the caller program while this one runs the event loop;
  // whether the call was answered.
  static bool Call(const RunningCopyAddress& address,
                   milliseconds timeout = std::chrono::seconds(1),
                   const QProcessEnvironment& environment =
                       QProcessEnvironment::systemEnvironment()) {
    QProcess caller;
    caller.setProcessEnvironment(environment);
    StartCaller(caller, address, timeout);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return caller.state() == QProcess::NotRunning; }, 10000));
    EXPECT_EQ(caller.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(caller.exitCode(), 2) << "the caller was called wrongly";
    return caller.exitCode() == 0;
  }

  QTemporaryDir folder_;
#ifndef Q_OS_WIN
  static inline QProcess* busDaemon_ = nullptr;
#endif
};

#ifndef Q_OS_WIN
// Minimised and behind another window, the running copy's window comes back
// and takes the keyboard. (On Windows the suites run headless, where a
// window has no Win32 window for another process to find; the downloads'
// own test brings a real one forward.)
TEST_F(RunningCopyCallTest, ACallBringsTheWindowToTheFront) {
  const RunningCopyAddress address = Address();
  QWidget running;
  running.setWindowTitle(QStringLiteral("Vantor Gunnery Cards"));
  running.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&running));
  QWidget other;
  other.show();
  testing::MakeActive(&other);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  running.showMinimized();
  Answer(&running, address);

  EXPECT_TRUE(Call(address));
  EXPECT_TRUE(QTest::qWaitForWindowActive(&running));
  EXPECT_FALSE(running.isMinimized());
}
#endif

TEST_F(RunningCopyCallTest, NoRunningCopyLeavesTheCallerFreeToEnd) {
  const RunningCopyAddress address = Address();
  QElapsedTimer clock;
  clock.start();
  // Nothing holds the lock or the name.
  EXPECT_FALSE(Call(address));
#ifdef Q_OS_WIN
  // A lock naming a process that has no window.
  QLockFile lock(address.lock_path);
  ASSERT_TRUE(lock.tryLock(0));
  EXPECT_FALSE(Call(address));
#else
  // No session bus at all: nothing is called, and no bus is started for
  // the call.
  QProcessEnvironment no_bus = QProcessEnvironment::systemEnvironment();
  no_bus.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
  no_bus.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_.path());
  EXPECT_FALSE(Call(address, std::chrono::seconds(1), no_bus));
  // Another program holds the name and answers with an error.
  QDBusConnection stranger = QDBusConnection::connectToBus(
      QDBusConnection::SessionBus, QStringLiteral("stranger"));
  ASSERT_TRUE(stranger.registerService(address.application_id));
  EXPECT_FALSE(Call(address));
  stranger.unregisterService(address.application_id);
  QDBusConnection::disconnectFromBus(QStringLiteral("stranger"));
#endif
  // Each answer came at once, not after the timeout.
  EXPECT_LT(clock.elapsed(), 3000);
}

#ifndef Q_OS_WIN
// A running copy that is hung (here: its event loop blocked) keeps the
// caller no longer than the timeout.
TEST_F(RunningCopyCallTest, AHungCopyKeepsTheCallerOnlyUntilTheTimeout) {
  const RunningCopyAddress address = Address();
  QWidget running;
  running.show();
  Answer(&running, address);
  QElapsedTimer clock;
  clock.start();
  QProcess caller;
  StartCaller(caller, address, milliseconds(300));
  // This process waits without running its event loop, as a hung copy does.
  ASSERT_TRUE(caller.waitForFinished(10000));
  EXPECT_EQ(caller.exitCode(), 1);
  EXPECT_LT(clock.elapsed(), 2000);
}
#endif

}  // namespace
}  // namespace vantor
