// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "ui_common/testing/history_driver.h"
#include "ui_common/testing/window_toolkit.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTableView>
#include <QTest>
#include <QToolTip>

#include "ui_common/history/history_window.h"

namespace vantor::testing {
namespace {

// The right-click menu that opens at the main window's lower right corner.
QMenu* OpenMenu(QWidget* main_window) {
  // The click goes to the native window, not the widget, so that Qt turns it into a context menu
  // request as it would a real one. The window must have been shown, or windowHandle() is null. In
  // a 400 by 300 window, bottomRight() is (399, 299) and the click lands at (397, 297).
  MakeActive(main_window);
  const QPoint corner = main_window->rect().bottomRight() - QPoint(2, 2);
  QTest::mouseClick(main_window->windowHandle(), Qt::RightButton, {}, corner);
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Opens the history with Ctrl+H, reads it with `read`, and closes it again
// if it was not open before.
template <class Read>
auto ReadHistory(QWidget* main_window, Read read) {
  // Noted before the key press, which may itself create or show the window.
  const HistoryWindow* before = HistoryWindowOf(main_window);
  const bool was_open = before != nullptr && before->isVisible();
  HistoryWindow* history = PressControlH(main_window);
  // decltype does not evaluate its operand, so a null history is harmless here. The result type
  // needs a default value, which is what a failed opening returns.
  decltype(read(*history)) result{};
  if (history == nullptr) {
    ADD_FAILURE() << "Ctrl+H opened no history window";
    return result;
  }
  // Read before closing, so `read` should return values and not pointers into the window.
  result = read(*history);
  if (!was_open) {
    history->close();
    MakeActive(main_window);
  }
  return result;
}

}  // namespace

HistoryWindow* HistoryWindowOf(const QWidget* main_window) {
  // Finds a hidden window too, and gives null if none has been made; callers that need it on
  // screen check isVisible().
  return main_window->findChild<HistoryWindow*>();
}

HistoryWindow* PressControlH(QWidget* main_window) {
  MakeActive(main_window);
  QTest::keyClick(main_window, Qt::Key_H, Qt::ControlModifier);
  HistoryWindow* history = HistoryWindowOf(main_window);
  return history != nullptr && history->isVisible() ? history : nullptr;
}

// A missing table gives an empty list without a test failure of its own, unlike a window that does
// not open.
QStringList HistoryHeader(QWidget* main_window) {
  return ReadHistory(main_window, [](const HistoryWindow& history) {
    QStringList names;
    auto* table = history.findChild<QTableView*>(QStringLiteral("tblHistory"));
    if (table == nullptr) return names;
    const QAbstractItemModel* cells = table->model();
    for (int column = 0; column < cells->columnCount(); ++column) {
      names.append(cells->headerData(column, Qt::Horizontal).toString());
    }
    return names;
  });
}

QList<QStringList> HistoryRows(QWidget* main_window) {
  return ReadHistory(main_window, [](const HistoryWindow& history) {
    QList<QStringList> rows;
    auto* table = history.findChild<QTableView*>(QStringLiteral("tblHistory"));
    if (table == nullptr) return rows;
    const QAbstractItemModel* cells = table->model();
    // Walks the model and not the painted view, so rows scrolled out of sight are included.
    for (int row = 0; row < cells->rowCount(); ++row) {
      QStringList texts;
      for (int column = 0; column < cells->columnCount(); ++column) {
        texts.append(cells->index(row, column).data().toString());
      }
      rows.append(texts);
    }
    return rows;
  });
}

QStringList HistoryStatusLines(QWidget* main_window) {
  return ReadHistory(main_window, [](const HistoryWindow& history) {
    auto* status = history.findChild<QLabel*>(QStringLiteral("lblStatus"));
    // The type is spelled out because both returns of the lambda must deduce the same one. A shown
    // label with no text gives one empty line, not an empty list.
    if (status == nullptr || status->isHidden()) return QStringList();
    return status->text().split(u'\n');
  });
}

bool ChooseEntry(QMenu* menu, const QString& entry) {
  for (QAction* action : menu->actions()) {
    // The whole text must match, including any "…" or "&". The first match wins, and true says
    // that it was found.
    if (action->text() == entry) {
      action->trigger();
      return true;
    }
  }
  return false;
}

bool ChooseFromMenu(QWidget* main_window, const QString& entry) {
  QMenu* menu = OpenMenu(main_window);
  if (menu == nullptr) return false;
  // The action runs while the menu is still open. One that blocks in a dialog's own event loop
  // would hold this call until that dialog closes.
  const bool found = ChooseEntry(menu, entry);
  menu->close();
  return found;
}

QStringList RightClickMenuEntries(QWidget* main_window) {
  QStringList entries;
  QMenu* menu = OpenMenu(main_window);
  if (menu == nullptr) return entries;
  for (const QAction* action : menu->actions()) {
    if (action->isVisible()) entries.append(action->text());
  }
  menu->close();
  return entries;
}

QString AboutBoxText(QWidget* main_window) {
  if (!ChooseFromMenu(main_window, QStringLiteral("About…"))) return {};
  // Works because the entry's action returns with the box still open, to be found by its object
  // name.
  auto* box = main_window->findChild<QMessageBox*>(QStringLiteral("frmAbout"));
  if (box == nullptr) return {};
  const QString text = box->text();
  box->accept();
  return text;
}

QList<QStringList> CopiedWithKeys(QWidget* main_window) {
  HistoryWindow* history = PressControlH(main_window);
  // Every early return gives an empty list, the same as an empty clipboard. The history stays open
  // afterwards, unlike with ReadHistory.
  if (history == nullptr || !QTest::qWaitForWindowExposed(history)) return {};
  auto* table = history->findChild<QTableView*>(QStringLiteral("tblHistory"));
  if (table == nullptr) return {};
  // Nothing left over from before can pass for the copy.
  QApplication::clipboard()->clear();
  MakeActive(history);
  table->setFocus();
  QTest::keyClick(table, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
  QList<QStringList> lines;
  const QString text = QApplication::clipboard()->text();
  // Skipping empty parts drops the piece after a final newline. Empty cells are kept: "a\t\tb"
  // gives three texts.
  for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
    lines.append(line.split(u'\t'));
  }
  return lines;
}

CellMargins TextMarginsOfCell(HistoryWindow* history, int row, int column) {
  auto* table = history->findChild<QTableView*>(QStringLiteral("tblHistory"));
  if (table == nullptr) return {};
  QWidget* cells = table->viewport();
  const QRect cell = table->visualRect(table->model()->index(row, column));
  const QImage image = cells->grab(cell).toImage();
  const qreal ratio = image.devicePixelRatio();
  // Text is drawn dark on a light cell; the grid lines at the cell's edges
  // are lighter and are left out.
  const int inset = static_cast<int>(2 * ratio);
  int first = -1;
  int last = -1;
  // Scans columns left to right and leaves each at its first dark pixel, so first and last end as
  // the text's outermost columns.
  for (int x = inset; x < image.width() - inset; ++x) {
    for (int y = inset; y < image.height() - inset; ++y) {
      if (qGray(image.pixel(x, y)) < 128) {
        if (first < 0) first = x;
        last = x;
        break;
      }
    }
  }
  if (first < 0) return {};
  // Back from device pixels to the widget's own. At ratio 2, an image 200 wide with first 12 and
  // last 150 gives left 6 and right 49 / 2, cut to 24.
  return {static_cast<int>(first / ratio),
          static_cast<int>((image.width() - 1 - last) / ratio)};
}

QString HeaderToolTip(HistoryWindow* history, int column) {
  auto* table = history->findChild<QTableView*>(QStringLiteral("tblHistory"));
  if (table == nullptr) return {};
  QHeaderView* header = table->horizontalHeader();
  const QPoint at(
      header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
      header->height() / 2);
  QToolTip::hideText();
  // Sent straight to the viewport, so there is no hover delay to wait for. The point is the
  // section's middle: position 100 and size 50 give x 125.
  QHelpEvent event(QEvent::ToolTip, at, header->viewport()->mapToGlobal(at));
  QApplication::sendEvent(header->viewport(), &event);
  const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
  QToolTip::hideText();
  return text;
}

void ExpectColumnsLook(HistoryWindow* history, int row,
                       const std::vector<ColumnLook>& looks) {
  auto* table = history->findChild<QTableView*>(QStringLiteral("tblHistory"));
  ASSERT_NE(table, nullptr);
  // The lookups below index one look per column, so a differing count stops here.
  ASSERT_EQ(looks.size(),
            static_cast<std::size_t>(table->model()->columnCount()));
  for (int column = 0; column < static_cast<int>(looks.size()); ++column) {
    const ColumnLook& look = looks[static_cast<std::size_t>(column)];
    SCOPED_TRACE(look.tooltip);
    EXPECT_EQ(HeaderToolTip(history, column), look.tooltip);
    const CellMargins margins = TextMarginsOfCell(history, row, column);
    // A negative margin would slip through the upper bound below.
    ASSERT_GE(margins.left, 0);
    // Numbers are expected at the right, other text at the left. A numeric cell with margins 60
    // and 5 has near 5 and far 60 and passes. The text must be short enough to leave the far side
    // wider.
    const int near = look.numeric ? margins.right : margins.left;
    const int far = look.numeric ? margins.left : margins.right;
    EXPECT_LE(near, 8);
    EXPECT_LT(near, far);
  }
}

void ExpectAboutNamesDataFiles(QWidget* main_window, const QString& folder,
                               std::span<const char* const> files) {
  main_window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main_window));
  const QStringList about = AboutBoxText(main_window).split(u'\n');
  for (const char* file : files) {
    // Compares whole lines, so each path must stand alone on its line, with the platform's
    // separators.
    EXPECT_TRUE(about.contains(QDir::toNativeSeparators(
        QDir(folder).absoluteFilePath(QString::fromLatin1(file)))))
        << file;
  }
}

void ExpectAboutTellsTheRecord(QWidget* main_window,
                               const ProgramRecord& record) {
  main_window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main_window));
  const QStringList about = AboutBoxText(main_window).split(u'\n');
  // Checks the first five lines and their order; later lines are free. A shorter text yields a
  // shorter list and fails.
  EXPECT_EQ(about.mid(0, 5),
            QStringList({QString::fromUtf8(record.display_name),
                         QString::fromUtf8(record.summary),
                         "Version " + QString::fromUtf8(record.version),
                         "Licence: " + QString::fromUtf8(record.licence),
                         QString::fromUtf8(record.copyright)}));
}

}  // namespace vantor::testing
