// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Helmplot as a program: its description opens the window with the shipped
// tables.
#include "movement_ui/startup.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <memory>

#include "common/testing/scripted_random_source.h"
#include "ui_common/program.h"
#include "ui_common/testing/history_driver.h"
#include "ui_common/testing/message_recorder.h"

namespace vantor::testing {
namespace {

TEST(HelmplotProgramTest, OpensWithTheDataFilesOfItsFolder) {
  // The tests run beside the shipped tables.
  const QString directory = QCoreApplication::applicationDirPath();
  ScriptedRandomSource random({});
  MessageRecorder messages;
  const std::unique_ptr<MovementWindow> window = OpenProgramWindow(
      kHelmplotProgram, QFile::encodeName(directory).toStdString(),
      {.random = random, .show_message = messages.Sink()});
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(messages.Messages().empty());
  ExpectAboutNamesDataFiles(window.get(), directory, kTableFileNames);
  ExpectAboutTellsTheRecord(window.get(), kHelmplotProgram.record);
}

}  // namespace
}  // namespace vantor::testing
