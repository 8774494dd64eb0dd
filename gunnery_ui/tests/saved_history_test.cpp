// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Broadside's history kept across starts: a window opened after another
// shows the earlier rows of the day, a marker where it started, then its
// own; the deck lines speak of its own decks; Copy All copies it all; and a
// folder that cannot be written leaves the window playing, told once.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "gunnery_ui/tests/gunnery_window_fixture.h"
#include "ui_common/history.h"
#include "ui_common/history/history_window.h"
#include "ui_common/testing/history_driver.h"

namespace vantor::testing {
namespace {

const QDate kDay(2026, 12, 13);

class SavedHistoryTest : public GunneryWindowFixture {
 protected:
  void SetUp() override {
    GunneryWindowFixture::SetUp();
    ASSERT_TRUE(root_.isValid());
    saving_.folder = root_.filePath("Broadside");
    saving_.today = [] { return kDay; };
    saving_.open_folder = [this](const QUrl& url) {
      opened_.append(url);
      return true;
    };
  }

  QString FilePath() const {
    return saving_.folder + "/history-2026-12-13.tsv";
  }

  QList<QStringList> Rows() {
    QList<QStringList> rows;
    for (const QStringList& row : HistoryRows(&Window())) {
      // Time, Event, Firing, ..., Hull boxes: enough to tell rows apart.
      rows.append(row.mid(0, 9));
    }
    return rows;
  }

  QTemporaryDir root_;
  QList<QUrl> opened_;
};

QStringList Shuffle(const char* deck) {
  return {"20:15:00", "Shuffle (opening)", deck, "", "", "", "", "", ""};
}

TEST_F(SavedHistoryTest, ALaterStartShowsTheDaysEarlierRowsThenAMarker) {
  const QList<QStringList> opening{
      Shuffle("Battleship (BB)"), Shuffle("Heavy Cruiser (CA)"),
      Shuffle("Light Cruiser (CL)"), Shuffle("Destroyer (DD)")};
  Open();
  Draw(kCA, kDD, kShort, "14");
  const QList<QStringList> first_run = Rows();
  ASSERT_EQ(first_run.size(), 5);
  EXPECT_EQ(first_run.mid(0, 4), opening);

  // The window goes as a crash would take it: nothing is written at close.
  window_.reset();
  Open();
  QList<QStringList> expected = first_run;
  expected.append({"20:15:00", StartedAgainText(), "", "", "", "", "", "", ""});
  expected.append(opening);
  EXPECT_EQ(Rows(), expected);

  // The deck lines tell of this start's fresh decks, not the earlier draw.
  for (const QString& line : HistoryStatusLines(&Window())) {
    EXPECT_TRUE(
        line.endsWith(": 0 dealt, reshuffles by itself after 29 more draws"))
        << line.toStdString();
  }
  // A third start shows both earlier starts, each behind its marker.
  window_.reset();
  Open();
  ASSERT_EQ(Rows().size(), 5 + (1 + 4) + (1 + 4));
  EXPECT_EQ(Rows().at(5).at(1), StartedAgainText());
  EXPECT_EQ(Rows().at(10).at(1), StartedAgainText());

  // Copy All copies what the window shows, the earlier rows too.
  const QList<QStringList> copied = CopiedWithKeys(&Window());
  ASSERT_EQ(copied.size(), 1 + 15);
  EXPECT_EQ(copied.at(5).at(1), "Draw");
  EXPECT_TRUE(messages_.Messages().empty());
}

TEST_F(SavedHistoryTest, TheMenuOpensTheHistoryFolderAndAboutNamesTheFile) {
  Open();
  EXPECT_EQ(RightClickMenuEntries(&Window()),
            (QStringList{"History…", "History folder…", "Table…", "About…"}));
  ASSERT_TRUE(ChooseFromMenu(&Window(), "History folder…"));
  EXPECT_EQ(opened_, QList<QUrl>{QUrl::fromLocalFile(saving_.folder)});
  EXPECT_TRUE(AboutBoxText(&Window()).endsWith(
      "Today's history file:\n" + QDir::toNativeSeparators(FilePath())));
}

TEST_F(SavedHistoryTest, AFolderThatCannotBeWrittenIsToldOnceAndPlayGoesOn) {
  // A file in the folder's place: nothing can be made or written there,
  // not even by root.
  ASSERT_TRUE(QFile(saving_.folder).open(QIODevice::WriteOnly));
  Open();
  QCoreApplication::processEvents();
  const QString note = "Cannot make the history folder " +
                       QDir::toNativeSeparators(saving_.folder) +
                       ". The history is kept in memory only, until the "
                       "program is closed.";
  // One box over the window, as it opened.
  ASSERT_EQ(messages_.Messages().size(), 1u);
  EXPECT_EQ(messages_.Messages()[0].title, "History Not Saved");
  EXPECT_TRUE(messages_.Messages()[0].text.contains(note));
  Draw(kCA, kDD, kShort, "14");
  Draw(kCA, kDD, kShort, "14");
  EXPECT_EQ(HistoryRows(&Window()).size(), 4 + 2);
  // The four deck lines, then the one note.
  const QStringList status = HistoryStatusLines(&Window());
  ASSERT_EQ(status.size(), 4 + 1);
  EXPECT_EQ(status.at(4), note);
  EXPECT_TRUE(
      AboutBoxText(&Window()).endsWith("Today's history file:\nnot saved"));
  EXPECT_EQ(messages_.Messages().size(), 1u);
}

}  // namespace
}  // namespace vantor::testing
