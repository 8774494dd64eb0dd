/*
 * Drives a FrmMain window the way a player would, on the test cards and with decks whose order the
 * test dictates. Open has to come first: it builds the random source and then the window in which
 * the controls are looked up by name. Draw chains the smaller steps, setting the three option
 * groups through Select, then the factor through TypeFactor, before it presses the button.
 */
#include "gunnery_ui/tests/frm_main_fixture.h"

#include <QApplication>
#include <QTest>

#include "gunnery/load_card_data.h"
#include "ui_common/program.h"

namespace vantor::testing {

FrmMain& FrmMainFixture::Open(const std::vector<std::vector<int>>& shuffles) {
  std::vector<std::vector<int>> decks = shuffles;
  decks.resize(std::max<std::size_t>(decks.size(), kShipTypes));
  // The old window goes first, because emplace destroys the random source it was built on.
  window_.reset();
  random_.emplace(ScriptedDecks(decks));
  history_time_ = kHistoryTime;
  return Shown(std::make_unique<FrmMain>(
      TestCardTable(),
      Context(*random_, DataFilePaths(kCardDirectory, kCardFileNames))));
}

void FrmMainFixture::Close() { window_->close(); }

bool FrmMainFixture::Visible(const char* name) {
  QWidget* widget = Find<QWidget>(name);
  return widget != nullptr && widget->isVisible();
}

void FrmMainFixture::Select(ShipType firing, ShipType target, RangeBand range) {
  Click(Option("optFiringShip", firing));
  Click(Option("optTargetShip", target));
  Click(Option("optRange", range));
}

void FrmMainFixture::TypeFactor(const QString& text) {
  QLineEdit* box = Box("txtGunPower");
  ASSERT_NE(box, nullptr);
  box->selectAll();
  // Typing an empty string sends no keys and would leave the selected text standing, so Delete
  // clears it.
  if (text.isEmpty()) {
    QTest::keyClick(box, Qt::Key_Delete);
  } else {
    QTest::keyClicks(box, text);
  }
}

void FrmMainFixture::Draw(ShipType firing, ShipType target, RangeBand range,
                          const QString& factor) {
  Select(firing, target, range);
  TypeFactor(factor);
  Click(Button("cmdDrawCard"));
}

QToolButton* FrmMainFixture::Arrow(const char* name) {
  for (auto* arrow : Find<QWidget>("udGunPower")->findChildren<QToolButton*>()) {
    if (ScreenReaderName(arrow) == QLatin1String(name)) return arrow;
  }
  ADD_FAILURE() << "no arrow " << name;
  return nullptr;
}

}  // namespace vantor::testing
