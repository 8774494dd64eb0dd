// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Broadside as a program: its description opens the window with the cards
// of a folder; and as a player starts it, in real processes: a second copy
// is refused, a copy that was killed does not block the next start, and a
// failed load ends with status 1 and the loader's message.
//
// Each process test gives the program a home, runtime and config directory
// of its own (on Windows, where the lock lives in the temporary folder, that
// folder), and runs a copy of the executable from a directory that holds the
// test card files (or not). On Windows the placement is read from the
// registry but never written: no copy closes its window, the live ones are
// killed.
#include "gunnery_ui/startup.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLockFile>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "gunnery/load_card_data.h"
#include "gunnery_ui/tests/test_cards.h"
#include "ui_common/program.h"
#include "ui_common/testing/history_driver.h"
#include "ui_common/testing/message_recorder.h"

namespace vantor::testing {
namespace {

constexpr int kTimeoutMs = 20000;

std::filesystem::path PathOf(const QString& directory) {
  return QFile::encodeName(directory).toStdString();
}

TEST(BroadsideProgramTest, OpensWithTheDataFilesOfItsFolder) {
  QTemporaryDir directory;
  ASSERT_TRUE(directory.isValid());
  WriteTestCardFiles(directory.path());
  // One shuffle per deck, BB first.
  ScriptedRandomSource random = ScriptedDecks({{7}, {}, {}, {}});
  MessageRecorder messages;
  const std::unique_ptr<GunneryWindow> window =
      OpenProgramWindow(kBroadsideProgram, PathOf(directory.path()),
                        {.random = random, .show_message = messages.Sink()});
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(messages.Messages().empty());
  // The window shuffled its own decks with the source it was given: the
  // battleship's deck deals card 7 first.
  for (const char* option :
       {"optFiringShip_0", "optTargetShip_0", "optRange_0"}) {
    window->findChild<QRadioButton*>(option)->click();
  }
  window->findChild<QLineEdit*>("txtGunPower")->setText("5");
  window->findChild<QPushButton*>("cmdDrawCard")->click();
  EXPECT_EQ(window->findChild<QLineEdit*>("txtSpecial")->text(), "BB card 7");
  ExpectAboutNamesDataFiles(window.get(), directory.path(), kCardFileNames);
  ExpectAboutTellsTheRecord(window.get(), kBroadsideProgram.record);
}

// What the program writes after each line to standard error: Windows' C
// library writes its own line end.
#ifdef Q_OS_WIN
const QString kLineEnd = QStringLiteral("\r\n");
#else
const QString kLineEnd = QStringLiteral("\n");
#endif

// The copy's file name: the real one's, so that Windows finds "Broadside.exe".
QString ProgramFileName() {
  return QFileInfo(QStringLiteral(BROADSIDE_EXECUTABLE)).fileName();
}

class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root_.isValid());
    for (const char* name :
         {"home", "runtime", "config", "with_cards", "without_cards"}) {
      ASSERT_TRUE(QDir(root_.path()).mkpath(name));
    }
    // The runtime directory must be private to its user.
    QFile::setPermissions(Path("runtime"), QFile::ReadOwner |
                                               QFile::WriteOwner |
                                               QFile::ExeOwner);
    for (const char* name : {"with_cards", "without_cards"}) {
      ASSERT_TRUE(QFile::copy(QStringLiteral(BROADSIDE_EXECUTABLE),
                              Path(name) + "/" + ProgramFileName()));
    }
    WriteTestCardFiles(Path("with_cards"));
  }

  QString Path(const char* name) const { return root_.filePath(name); }

  // Starts the copy of Broadside in directory `dir`.
  std::unique_ptr<QProcess> Start(const char* dir) {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", Path("home"));
    environment.insert("XDG_RUNTIME_DIR", Path("runtime"));
    environment.insert("TMP", QDir::toNativeSeparators(Path("runtime")));
    environment.insert("TEMP", QDir::toNativeSeparators(Path("runtime")));
    environment.insert("XDG_CONFIG_HOME", Path("config"));
    // The saved history goes to the test's home too.
    environment.insert("XDG_DATA_HOME", Path("home") + "/.local/share");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process->setProcessEnvironment(environment);
    process->start(Path(dir) + "/" + ProgramFileName(), QStringList());
    EXPECT_TRUE(process->waitForStarted(kTimeoutMs));
    return process;
  }

  // Waits until `process` holds the running-copy lock: then it has passed
  // its start-up check.
  bool HoldsTheLock(const QProcess& process) {
    const QString lock_path = Path("runtime") + "/Broadside.lock";
    return QTest::qWaitFor(
        [&] {
          QLockFile probe(lock_path);
          qint64 pid = 0;
          QString host, application;
          return probe.getLockInfo(&pid, &host, &application) &&
                 pid == process.processId();
        },
        kTimeoutMs);
  }

  struct Ended {
    int status;
    QString error_output;
  };

  static Ended WaitForEnd(QProcess& process) {
    EXPECT_TRUE(process.waitForFinished(kTimeoutMs));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(),
            QString::fromLocal8Bit(process.readAllStandardError())};
  }

  static void Stop(QProcess& process) {
    process.kill();
    process.waitForFinished(kTimeoutMs);
  }

  QTemporaryDir root_;
};

TEST_F(StartupTest, ASecondCopyIsRefusedAndTheFirstRunsOn) {
  std::unique_ptr<QProcess> first = Start("with_cards");
  ASSERT_TRUE(HoldsTheLock(*first));

  // Started from a directory without card files: had it tried to load, it
  // would have failed with status 1.
  std::unique_ptr<QProcess> second = Start("without_cards");
  const Ended refused = WaitForEnd(*second);
  EXPECT_EQ(refused.status, 0);
  EXPECT_EQ(refused.error_output,
            "Multiple Instance Error: Application already running" + kLineEnd);

  EXPECT_EQ(first->state(), QProcess::Running);
  EXPECT_TRUE(HoldsTheLock(*first));
  Stop(*first);
}

TEST_F(StartupTest, ACopyThatWasKilledDoesNotBlockTheNext) {
  std::unique_ptr<QProcess> crashed = Start("with_cards");
  ASSERT_TRUE(HoldsTheLock(*crashed));
  Stop(*crashed);  // SIGKILL or TerminateProcess: the lock file stays behind
  ASSERT_TRUE(QFile::exists(Path("runtime") + "/Broadside.lock"));

  std::unique_ptr<QProcess> next = Start("with_cards");
  EXPECT_TRUE(HoldsTheLock(*next));
  // And it guards like the first did.
  std::unique_ptr<QProcess> another = Start("with_cards");
  EXPECT_EQ(WaitForEnd(*another).status, 0);
  EXPECT_EQ(next->state(), QProcess::Running);
  Stop(*next);
}

TEST_F(StartupTest, AFailedLoadEndsWithStatusOneAndTheLoadersMessage) {
  WriteTestCardFiles(Path("without_cards"), {kBB, kCL, kDD});
  std::unique_ptr<QProcess> program = Start("without_cards");
  const Ended failed = WaitForEnd(*program);
  EXPECT_EQ(failed.status, 1);
  EXPECT_TRUE(failed.error_output.startsWith("Broadside: "))
      << failed.error_output.toStdString();
  // The path as the player's system writes it (backslashes on Windows).
  EXPECT_TRUE(failed.error_output.contains(
      QDir::toNativeSeparators(Path("without_cards") + "/CAData.txt")))
      << failed.error_output.toStdString();
}

TEST_F(StartupTest, AShortCardFileEndsWithStatusOne) {
  WriteTestCardFiles(Path("without_cards"));
  QFile short_file(Path("without_cards") + "/LightData.txt");
  ASSERT_TRUE(short_file.resize(short_file.size() / 2));
  std::unique_ptr<QProcess> program = Start("without_cards");
  const Ended failed = WaitForEnd(*program);
  EXPECT_EQ(failed.status, 1);
  EXPECT_TRUE(failed.error_output.contains("LightData.txt"))
      << failed.error_output.toStdString();
}

}  // namespace
}  // namespace vantor::testing
