// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Opening a program's window from its description: the tables loaded with
// the description's loader, the window made with them, unshown, and told
// the full paths of the data files; or, when they do not load, the loader's
// message shown as a critical message titled with the program's name and
// no window made at all.
#include "ui_common/program.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "common/testing/scripted_random_source.h"
#include "ui_common/testing/message_recorder.h"

namespace vantor {
namespace {

struct Tables {
  std::filesystem::path folder;
};

class TestWindow : public QWidget {
 public:
  TestWindow(Tables tables, WindowContext context)
      : tables(tables), context(std::move(context)) {}
  Tables tables;
  WindowContext context;
};

constexpr const char* kFiles[] = {"One.txt", "Two.txt"};

// Loads when One.txt is there.
Result<Tables> LoadTables(const std::filesystem::path& folder) {
  if (!std::filesystem::exists(folder / kFiles[0])) {
    return Result<Tables>::Fail((folder / kFiles[0]).string() + " is missing.");
  }
  return Result<Tables>::Ok({folder});
}

// Its messages are titled with its display name, not its application name.
const ProgramDescription<Tables, TestWindow> kProgram{
    .record = {.name = "Prog",
               .display_name = "The Prog",
               .summary = "Roll one die",
               .version = "1.2.3",
               .licence = "MIT",
               .copyright = "Copyright (c) 2026 Testers",
               .desktop_file_name = "prog",
               .application_id = "test.vantor.prog"},
    .data_files = kFiles,
    .load = LoadTables};

class OpenProgramWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
  std::filesystem::path Folder() const {
    return QFile::encodeName(folder_.path()).toStdString();
  }
  std::unique_ptr<TestWindow> Open() {
    return OpenProgramWindow(
        kProgram, Folder(),
        WindowContext{.random = random_, .show_message = messages_.Sink()});
  }

  QTemporaryDir folder_;
  testing::ScriptedRandomSource random_ =
      testing::ScriptedRandomSource::ForDice({7}, 10);
  testing::MessageRecorder messages_;
};

TEST_F(OpenProgramWindowTest, OpensUnshownWithTheTablesAndTheFilesPaths) {
  QFile one(folder_.filePath(kFiles[0]));
  ASSERT_TRUE(one.open(QIODevice::WriteOnly));
  one.close();
  const std::unique_ptr<TestWindow> window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(messages_.Messages().empty());
  EXPECT_EQ(window->tables.folder, Folder());
  // The window, not the loader, takes the context's random source.
  EXPECT_EQ(&window->context.random, &random_);
  EXPECT_EQ(window->context.data_files, DataFilePaths(Folder(), kFiles));
  EXPECT_EQ(window->context.data_files.size(), 2);
}

TEST_F(OpenProgramWindowTest, ALoadFailureIsReportedAndNoWindowMade) {
  EXPECT_EQ(Open(), nullptr);
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    EXPECT_FALSE(widget->isVisible()) << widget->objectName().toStdString();
  }
  ASSERT_EQ(messages_.Messages().size(), 1u);
  const Message& shown = messages_.Messages().front();
  EXPECT_EQ(shown.icon, Message::Icon::kCritical);
  EXPECT_EQ(shown.title, "The Prog");
  EXPECT_EQ(
      shown.text,
      QString::fromStdString((Folder() / kFiles[0]).string()) + " is missing.");
}

}  // namespace
}  // namespace vantor
