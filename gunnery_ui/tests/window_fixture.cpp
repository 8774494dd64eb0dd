/*
 * Drives a real main window for the tests through simulated mouse and key events, with scripted
 * shuffles, test cards and a fixed clock in place of the live ones. Open must come first, since it
 * builds and shows the window that the other helpers act on; calling it again replaces that
 * window. Draw chains the smaller helpers in the order a player would use them: options, factor,
 * button. Stored settings are cleared before and after each test, so none leak into the next.
 */
#include "gunnery_ui/tests/window_fixture.h"

#include <QApplication>
#include <QSettings>
#include <QTest>

#include "gunnery_ui/startup.h"

namespace vantor::testing {

void WindowTest::SetUp() { QSettings().clear(); }

void WindowTest::TearDown() {
  // The window goes before the settings are cleared, so that nothing it might store while being
  // destroyed survives.
  window_.reset();
  QSettings().clear();
}

FrmMain& WindowTest::Open(const std::vector<std::vector<int>>& shuffles) {
  std::vector<std::vector<int>> decks = shuffles;
  // Pads with empty shuffles up to one per ship type; a longer list keeps its extra shuffles. One
  // given shuffle thus becomes kShipTypes entries.
  decks.resize(std::max<std::size_t>(decks.size(), kShipTypes));
  // The old window is destroyed first because it was built on *random_, which emplace is about to
  // replace.
  window_.reset();
  random_.emplace(ScriptedDecks(decks));
  window_ = std::make_unique<FrmMain>(
      TestCardTable(), *random_, messages_.Sink(),
      CardFilePaths(kCardDirectory), [] { return kHistoryTime; }, saving_);
  window_->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  return *window_;
}

void WindowTest::Close() { window_->close(); }

QRadioButton* WindowTest::Option(const char* group, int index) {
  return Find<QRadioButton>(QString::fromLatin1(group) + QLatin1Char('_') +
                            QString::number(index));
}

bool WindowTest::Visible(const char* name) {
  QWidget* widget = Find<QWidget>(QString::fromLatin1(name));
  return widget != nullptr && widget->isVisible();
}

void WindowTest::Click(QRadioButton* option) {
  ASSERT_NE(option, nullptr);
  // Aims near the left edge, where the round indicator sits: a radio button wider than its label
  // can ignore a click in the empty space at its centre.
  QTest::mouseClick(option, Qt::LeftButton, {},
                    QPoint(6, option->height() / 2));
}

void WindowTest::Click(QPushButton* button) {
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
}

void WindowTest::Select(ShipType firing, ShipType target, RangeBand range) {
  Click(Option("optFiringShip", firing));
  Click(Option("optTargetShip", target));
  Click(Option("optRange", range));
}

void WindowTest::TypeFactor(const QString& text) {
  QLineEdit* box = Box("txtGunPower");
  ASSERT_NE(box, nullptr);
  // Selecting everything makes the first key replace the old text instead of adding to it. Empty
  // text needs the Delete key, as typing nothing would leave the old factor in place.
  box->selectAll();
  if (text.isEmpty()) {
    QTest::keyClick(box, Qt::Key_Delete);
  } else {
    QTest::keyClicks(box, text);
  }
}

void WindowTest::Draw(ShipType firing, ShipType target, RangeBand range,
                      const QString& factor) {
  Select(firing, target, range);
  TypeFactor(factor);
  Click(Button("cmdDrawCard"));
}

}  // namespace vantor::testing
