// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// A player's own data files as a browser keeps them: checked with the
// program's loader before anything is stored, refused with the loader's
// message leaving everything as it was, written out at the next start, and
// forgotten on request.
#include "ui_common/internal/own_data_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ui_common/testing/message_recorder.h"

namespace vantor {
namespace {

constexpr const char* kNames[] = {"One.txt", "Two.txt"};

// A stand-in loader: every file must start with "ok"; the message names the
// file by its full path, as the real loaders do.
std::optional<std::string> CheckOk(const std::filesystem::path& folder) {
  for (const char* name : kNames) {
    QFile file(QString::fromStdString((folder / name).string()));
    if (!file.open(QIODevice::ReadOnly) || !file.readAll().startsWith("ok")) {
      return (folder / name).string() + ": line 1: expected ok";
    }
  }
  return std::nullopt;
}

class OwnDataFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    ASSERT_TRUE(QDir(dir_.path()).mkpath("shipped"));
    Write("shipped/One.txt", "ok shipped one");
    Write("shipped/Two.txt", "ok shipped two");
    own_.Forget();
  }
  void TearDown() override { own_.Forget(); }

  void Write(const QString& name, const QByteArray& bytes) {
    QFile file(dir_.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  static QByteArray Read(const std::filesystem::path& path) {
    QFile file(QString::fromStdString(path.string()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  std::filesystem::path Path(const char* name) const {
    return dir_.filePath(name).toStdString();
  }

  QTemporaryDir dir_;
  OwnDataFiles own_{"Prog", kNames, Path("shipped"), Path("own"), CheckOk};
  testing::MessageRecorder messages_;
};

TEST_F(OwnDataFilesTest, ShippedServeUntilTheFirstAcceptedFiles) {
  EXPECT_FALSE(own_.InUse());
  EXPECT_EQ(own_.Restore(), Path("shipped"));
  EXPECT_FALSE(std::filesystem::exists(Path("own")));
}

TEST_F(OwnDataFilesTest, AcceptedFilesAreStoredWithTheRestAsTheyWere) {
  ASSERT_TRUE(own_.Use({{"Two.txt", "ok mine\r\n\x96"}}, messages_.Sink()));
  EXPECT_TRUE(messages_.Messages().empty());
  EXPECT_TRUE(own_.InUse());
  // The next start: written out from the store, byte for byte.
  std::filesystem::remove_all(Path("own"));
  EXPECT_EQ(own_.Restore(), Path("own"));
  EXPECT_EQ(Read(Path("own") / "One.txt"), "ok shipped one");
  EXPECT_EQ(Read(Path("own") / "Two.txt"), "ok mine\r\n\x96");

  // A later pick changes only what it holds.
  ASSERT_TRUE(own_.Use({{"One.txt", "ok mine too"}}, messages_.Sink()));
  EXPECT_EQ(own_.Restore(), Path("own"));
  EXPECT_EQ(Read(Path("own") / "One.txt"), "ok mine too");
  EXPECT_EQ(Read(Path("own") / "Two.txt"), "ok mine\r\n\x96");
}

TEST_F(OwnDataFilesTest, ABrokenFileIsRefusedWithTheLoadersMessage) {
  const struct {
    const char* what;
    bool own_before;
  } cases[] = {{"with the shipped files in use", false},
               {"with own files in use", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    own_.Forget();
    messages_.Clear();
    if (c.own_before) {
      ASSERT_TRUE(own_.Use({{"One.txt", "ok before"}}, messages_.Sink()));
    }
    EXPECT_FALSE(own_.Use({{"One.txt", "ok new"}, {"Two.txt", "broken"}},
                          messages_.Sink()));
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0],
              (Message{QString::fromStdString((Path("own") / "Two.txt").string()) +
                           ": line 1: expected ok",
                       "Prog", Message::Icon::kCritical}));
    // Nothing changed: the same store, the same folder.
    EXPECT_EQ(own_.InUse(), c.own_before);
    if (c.own_before) {
      EXPECT_EQ(Read(Path("own") / "One.txt"), "ok before");
      EXPECT_EQ(Read(Path("own") / "Two.txt"), "ok shipped two");
      EXPECT_EQ(own_.Restore(), Path("own"));
      EXPECT_EQ(Read(Path("own") / "One.txt"), "ok before");
    } else {
      EXPECT_FALSE(std::filesystem::exists(Path("own")));
      EXPECT_EQ(own_.Restore(), Path("shipped"));
    }
  }
}

TEST_F(OwnDataFilesTest, AFileOfAnotherNameIsRefused) {
  EXPECT_FALSE(own_.Use({{"One.txt", "ok"}, {"one.txt", "ok"}},
                        messages_.Sink()));
  ASSERT_EQ(messages_.Messages().size(), 1u);
  EXPECT_EQ(messages_.Messages()[0],
            (Message{"one.txt is not one of Prog's data files (One.txt, "
                     "Two.txt).",
                     "Prog", Message::Icon::kCritical}));
  EXPECT_FALSE(own_.InUse());
  EXPECT_FALSE(std::filesystem::exists(Path("own")));
}

TEST_F(OwnDataFilesTest, ForgettingBringsBackTheShippedFiles) {
  ASSERT_TRUE(own_.Use({{"One.txt", "ok mine"}}, messages_.Sink()));
  own_.Forget();
  EXPECT_FALSE(own_.InUse());
  EXPECT_EQ(own_.Restore(), Path("shipped"));
  EXPECT_FALSE(std::filesystem::exists(Path("own")));
}

}  // namespace
}  // namespace vantor
