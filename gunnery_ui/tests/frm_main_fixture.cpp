#include "gunnery_ui/tests/frm_main_fixture.h"

#include <QApplication>
#include <QSettings>
#include <QTest>

#include "gunnery/load_card_data.h"
#include "ui_common/program_directory.h"

namespace vantor::testing {

void FrmMainTest::SetUp() { QSettings().clear(); }

void FrmMainTest::TearDown() {
  window_.reset();
  QSettings().clear();
}

FrmMain& FrmMainTest::Open(const std::vector<std::vector<int>>& shuffles) {
  std::vector<std::vector<int>> decks = shuffles;
  decks.resize(std::max<std::size_t>(decks.size(), kShipTypes));
  window_.reset();
  random_.emplace(ScriptedDecks(decks));
  window_ = std::make_unique<FrmMain>(
      TestCardTable(), *random_, messages_.Sink(),
      DataFilePaths(kCardDirectory, kCardFileNames),
      [] { return kHistoryTime; }, saving_);
  window_->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  return *window_;
}

void FrmMainTest::Close() { window_->close(); }

QRadioButton* FrmMainTest::Option(const char* group, int index) {
  return Find<QRadioButton>(QString::fromLatin1(group) + QLatin1Char('_') +
                            QString::number(index));
}

bool FrmMainTest::Visible(const char* name) {
  QWidget* widget = Find<QWidget>(QString::fromLatin1(name));
  return widget != nullptr && widget->isVisible();
}

void FrmMainTest::Click(QRadioButton* option) { ClickOption(option); }

void FrmMainTest::Click(QPushButton* button) {
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
}

void FrmMainTest::Select(ShipType firing, ShipType target, RangeBand range) {
  Click(Option("optFiringShip", firing));
  Click(Option("optTargetShip", target));
  Click(Option("optRange", range));
}

void FrmMainTest::TypeFactor(const QString& text) {
  QLineEdit* box = Box("txtGunPower");
  ASSERT_NE(box, nullptr);
  box->selectAll();
  if (text.isEmpty()) {
    QTest::keyClick(box, Qt::Key_Delete);
  } else {
    QTest::keyClicks(box, text);
  }
}

void FrmMainTest::Draw(ShipType firing, ShipType target, RangeBand range,
                      const QString& factor) {
  Select(firing, target, range);
  TypeFactor(factor);
  Click(Button("cmdDrawCard"));
}

QToolButton* FrmMainTest::Arrow(const char* name) {
  for (auto* arrow : Find<QWidget>("udGunPower")->findChildren<QToolButton*>()) {
    if (ScreenReaderName(arrow) == QLatin1String(name)) return arrow;
  }
  ADD_FAILURE() << "no arrow " << name;
  return nullptr;
}

}  // namespace vantor::testing
