#include "ui_common/tests/history_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QVBoxLayout>

namespace vantor::testing {

const QStringList HistoryTest::kColumns{"Event", "Card", "Hull boxes"};

void HistoryTest::SetUp() {
  main_ = std::make_unique<QWidget>();
  main_->setWindowTitle(QStringLiteral("Main"));
  label_ = new QLabel(QStringLiteral("Gunnery Factor"), main_.get());
  text_box_ = new QLineEdit(main_.get());
  button_ = new QPushButton(QStringLiteral("DRAW"), main_.get());
  auto* layout = new QVBoxLayout(main_.get());
  layout->addWidget(label_);
  layout->addWidget(text_box_);
  layout->addWidget(button_);
  main_->resize(300, 200);
  history_ = new HistoryWindow(QStringLiteral("Broadside History"), kColumns,
                               main_.get(), [] { return QTime(19, 30, 0); });
  wiring_ =
      InstallHistoryAndAbout(main_.get(), history_,
                             {QStringLiteral("Broadside"),
                              {QStringLiteral("/games/set A/BBData.txt")}});
}

void HistoryTest::TearDown() {
  // Popups and boxes a test left open go with the main window.
  main_.reset();
}

void HistoryTest::ShowMain() {
  main_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main_.get()));
  QApplication::setActiveWindow(main_.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(main_.get()));
}

void HistoryTest::ShowHistory() {
  wiring_->OpenHistory();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(history_));
  QApplication::setActiveWindow(history_);
  ASSERT_TRUE(QTest::qWaitForWindowActive(history_));
}

void HistoryTest::AppendDraws(int count) {
  for (int i = 1; i <= count; ++i) {
    history_->Append(
        {QStringLiteral("Draw"), QString::number(i), QString::number(i % 7)});
  }
}

QTableView* HistoryTest::Table() {
  return history_->findChild<QTableView*>(QStringLiteral("tblHistory"));
}

QPushButton* HistoryTest::CopyAll() {
  return history_->findChild<QPushButton*>(QStringLiteral("cmdCopyAll"));
}

QString HistoryTest::Clipboard() { return QApplication::clipboard()->text(); }

void HistoryTest::SetClipboard(const QString& text) {
  QApplication::clipboard()->setText(text);
}

}  // namespace vantor::testing
