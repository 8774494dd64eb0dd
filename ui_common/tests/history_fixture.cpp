// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "ui_common/tests/history_fixture.h"
#include "ui_common/testing/window_toolkit.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QVBoxLayout>

#include "ui_common/testing/history_driver.h"
#include "ui_common/testing/stand_in_record.h"

namespace vantor::testing {

// Builds a small main window with a history attached, and opens, fills and inspects that history
// for the tests that use the fixture. SetUp runs before each test and TearDown after it; in
// between, ShowHistory shows the main window first if it is hidden, and the accessors look their
// widgets up afresh on each call. The fixed clock makes the rows' times predictable.
const HistoryColumn HistoryTest::kColumns[3] = {
    {"Event", "what happened"},
    {"Card", "the card dealt", true},
    {"Hull boxes", "the hull boxes hit", true},
};

void HistoryTest::SetUp() {
  main_ = std::make_unique<QWidget>();
  main_->setWindowTitle(QStringLiteral("Main"));
  label_ = new QLabel(QStringLiteral("Gunnery Factor"), main_.get());
  textBox_ = new QLineEdit(main_.get());
  button_ = new QPushButton(QStringLiteral("DRAW"), main_.get());
  auto* layout = new QVBoxLayout(main_.get());
  layout->addWidget(label_);
  layout->addWidget(textBox_);
  layout->addWidget(button_);
  main_->resize(300, 200);
  history_ = AddHistory(
      main_.get(), kStandInRecord, kColumns,
      WindowContext{.random = random_,
                    .data_files = {QStringLiteral("/games/set A/BBData.txt")},
                    .clock = [] { return QTime(19, 30, 0); }});
}

// Deleting the main window deletes its child widgets too, so label_, textBox_ and button_ dangle
// from here on.
void HistoryTest::TearDown() {
  // Popups and boxes a test left open go with the main window.
  main_.reset();
}

void HistoryTest::ShowMain() {
  main_->show();
  // A fatal assertion in a helper returns from the helper only, so the calling test still goes on
  // after a timeout here.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main_.get()));
  MakeActive(main_.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(main_.get()));
}

void HistoryTest::ShowHistory() {
  if (!main_->isVisible()) ShowMain();
  HistoryWindow* history = PressControlH(main_.get());
  ASSERT_NE(history, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(history));
  MakeActive(history);
  ASSERT_TRUE(QTest::qWaitForWindowActive(history));
}

void HistoryTest::AppendDraws(int count) {
  for (int i = 1; i <= count; ++i) {
    // The last cell runs through 0 to 6 again and again: row 6 gets 6, row 7 gets 0 and row 8 gets
    // 1, so its order differs from the card's.
    history_->Append(
        {QStringLiteral("Draw"), QString::number(i), QString::number(i % 7)});
  }
}

HistoryWindow* HistoryTest::Window() const {
  return HistoryWindowOf(main_.get());
}

QTableView* HistoryTest::Table() const {
  HistoryWindow* history = Window();
  // Before the history is first opened there is no window to search, so callers get null.
  if (history == nullptr) return nullptr;
  return history->findChild<QTableView*>(QStringLiteral("tblHistory"));
}

QPushButton* HistoryTest::CopyAll() const {
  HistoryWindow* history = Window();
  if (history == nullptr) return nullptr;
  return history->findChild<QPushButton*>(QStringLiteral("cmdCopyAll"));
}

QString HistoryTest::Clipboard() { return QApplication::clipboard()->text(); }

void HistoryTest::SetClipboard(const QString& text) {
  QApplication::clipboard()->setText(text);
}

}  // namespace vantor::testing
