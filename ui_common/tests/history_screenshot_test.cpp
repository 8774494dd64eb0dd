// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The history window as a player sees it, with Broadside's columns, a few
// rows and the deck lines: every header, cell and status line fits. Set
// UI_COMMON_SCREENSHOTS to a directory to keep the picture.
#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QTableView>
#include <QTest>

#include "ui_common/history.h"
#include "ui_common/history/history_window.h"

namespace vantor {
namespace {

// Fills a history with sample rows and status lines, opens its window and compares the laid-out
// sizes with what the fonts need. The controller is built directly on a plain parent widget that
// is never shown itself, and the window is then found among that parent's children. Columns are
// checked against header and cell text, rows against the font height and the status label against
// its own size hint. The picture is taken last and plays no part in passing or failing.
TEST(HistoryScreenshotTest, EveryTextFits) {
  QWidget main;
  const HistoryColumn columns[] = {
      {"Event", ""}, {"Firing", ""},     {"Target", ""},
      {"Range", ""}, {"Factor", ""},     {"Card", ""},
      {"Row", ""},   {"Hull boxes", ""}, {"Special damage", ""}};
  auto* log =
      new HistoryController(QStringLiteral("Broadside History"), columns, &main,
                            [] { return QTime(21, 7, 45); });
  log->SetStatusLines(
      {"Battleship (BB): 7 dealt, reshuffles by itself after 22 more draws",
       "Heavy Cruiser (CA): 2 dealt, reshuffles by itself after 27 more draws",
       "Light Cruiser (CL): 0 dealt, reshuffles by itself after 29 more draws",
       "Destroyer (DD): 0 dealt, reshuffles by itself after 29 more draws"});
  // Gives two cells for nine columns, so the blank ones are measured too.
  log->Append({"Shuffle (opening)", "Battleship (BB)"});
  log->Append({"Draw", "Battleship (BB)", "Heavy Cruiser (CA)", "Short",
                   "21", "14", "5", "4", ""});
  log->Append({"Draw", "Heavy Cruiser (CA)", "Destroyer (DD)", "Medium",
                   "12", "3", "3", "2", "Reshuffle"});
  log->Append({"Shuffle (pressed)", "Heavy Cruiser (CA)"});
  log->Append({"Shuffle (after 29 draws)", "Battleship (BB)"});
  // Opened only after the rows and status lines are in, so the window is laid out with all of them
  // present.
  log->ShowWindow();
  auto* history = main.findChild<HistoryWindow*>();
  ASSERT_NE(history, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(history));

  auto* table = history->findChild<QTableView*>();
  // Cells and header can use different fonts, so each text is measured with the font that draws
  // it.
  const QFontMetrics cells(table->font());
  const QFontMetrics header(table->horizontalHeader()->font());
  for (int column = 0; column < table->model()->columnCount(); ++column) {
    const QString name =
        table->model()->headerData(column, Qt::Horizontal).toString();
    SCOPED_TRACE(name.toStdString());
    // The advance is the bare text width without cell margins, so this is a lower bound: a column
    // exactly as wide as its text still passes.
    EXPECT_GE(table->columnWidth(column), header.horizontalAdvance(name));
    for (int row = 0; row < table->model()->rowCount(); ++row) {
      const QString text = table->model()->index(row, column).data().toString();
      EXPECT_GE(table->columnWidth(column), cells.horizontalAdvance(text))
          << text.toStdString();
    }
  }
  EXPECT_GE(table->verticalHeader()->defaultSectionSize(), cells.height());
  auto* status = history->findChild<QLabel*>(QStringLiteral("lblStatus"));
  // The size hint covers all four status lines at once; a label smaller than it in either
  // direction would cut text off.
  EXPECT_GE(status->width(), status->sizeHint().width());
  EXPECT_GE(status->height(), status->sizeHint().height());

  const QImage image = history->grab().toImage();
  const QString directory = qEnvironmentVariable("UI_COMMON_SCREENSHOTS");
  if (!directory.isEmpty()) {
    QDir().mkpath(directory);
    image.save(QDir(directory).filePath(QStringLiteral("history.png")));
  }
}

}  // namespace
}  // namespace vantor
