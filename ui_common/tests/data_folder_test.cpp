// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "ui_common/internal/data_folder.h"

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

// On a computer the data files are those beside the program, whatever the
// settings store holds.
TEST(DataFolderTest, OnAComputerIsTheProgramDirectory) {
  constexpr const char* kNames[] = {"One.txt"};
  EXPECT_EQ(DataFolder("Prog", kNames,
                       [](const std::filesystem::path&) {
                         return std::optional<std::string>();
                       }),
            ProgramDirectory());
}

}  // namespace
}  // namespace vantor
