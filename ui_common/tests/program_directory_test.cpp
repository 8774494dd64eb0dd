#include "ui_common/program_directory.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>

namespace vantor {
namespace {

// The tests run from the build's bin/, beside the programs and their data.
TEST(ProgramDirectoryTest, IsTheDirectoryOfTheRunningExecutable) {
  const std::filesystem::path directory = ProgramDirectory();
  EXPECT_EQ(QString::fromStdString(directory.string()),
            QFileInfo(QCoreApplication::applicationFilePath()).absolutePath());
  EXPECT_TRUE(std::filesystem::exists(directory / "BBData.txt"));
  EXPECT_TRUE(std::filesystem::exists(directory / "BMDHexData.txt"));
}

}  // namespace
}  // namespace vantor
