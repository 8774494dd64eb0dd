// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "gunnery_ui/tests/gunnery_window_fixture.h"

#include <QApplication>
#include <QTest>

#include "gunnery/load_card_data.h"
#include "ui_common/program.h"
#include "ui_common/testing/history_driver.h"

namespace vantor::testing {

GunneryWindow& GunneryWindowFixture::Open(
    const std::vector<std::vector<int>>& shuffles) {
  std::vector<std::vector<int>> decks = shuffles;
  // There must be a script for the opening shuffle of each deck, so a short list is padded with
  // empty ones: {{5}} becomes {5}, {}, {}, {}. A longer list keeps its extra scripts for later
  // shuffles.
  decks.resize(std::max<std::size_t>(decks.size(), kShipTypes));
  // The old window was built on *random_, so it has to go before emplace destroys that source.
  window_.reset();
  random_.emplace(ScriptedDecks(decks));
  // Set before the window is built, because the opening shuffles are already in the history,
  // stamped with this time, when Open returns.
  history_time_ = kHistoryTime;
  return Shown(std::make_unique<GunneryWindow>(
      TestCardTable(),
      Context(*random_, DataFilePaths(kCardDirectory, kCardFileNames))));
}

void GunneryWindowFixture::Close() { window_->close(); }

bool GunneryWindowFixture::Visible(const char* name) {
  QWidget* widget = Find<QWidget>(name);
  return widget != nullptr && widget->isVisible();
}

void GunneryWindowFixture::Select(ShipType firing, ShipType target,
                                  RangeBand range) {
  // The options stand in the game's order.
  Click(Option("optFiringShip", OptionIndex(firing)));
  Click(Option("optTargetShip", OptionIndex(target)));
  Click(Option("optRange", OptionIndex(range)));
}

void GunneryWindowFixture::TypeFactor(const QString& text) {
  QLineEdit* box = Box("txtGunPower");
  ASSERT_NE(box, nullptr);
  box->selectAll();
  // Typing an empty string would send no key and leave the old text selected but in place, so
  // Delete clears it.
  if (text.isEmpty()) {
    QTest::keyClick(box, Qt::Key_Delete);
  } else {
    QTest::keyClicks(box, text);
  }
}

void GunneryWindowFixture::Draw(ShipType firing, ShipType target,
                                RangeBand range, const QString& factor) {
  Select(firing, target, range);
  TypeFactor(factor);
  Click(Button("cmdDrawCard"));
}

QString GunneryWindowFixture::DeckProgress(ShipType t) {
  // A missing line yields an empty string here instead of an index out of range.
  const QString line = HistoryStatusLines(&Window()).value(OptionIndex(t));
  return line.mid(line.indexOf(QStringLiteral(": ")) + 2);
}

QString GunneryWindowFixture::DeckProgressAfter(int dealt) {
  // The last card is never reached: with 30 cards, 28 dealt leaves 30 - 1 - 28 = 1 "draw", and 0
  // dealt leaves 29 "draws".
  const int left = kCardsPerDeck - 1 - dealt;
  return QStringLiteral("%1 dealt, reshuffles by itself after %2 more %3")
      .arg(dealt)
      .arg(left)
      .arg(left == 1 ? QStringLiteral("draw") : QStringLiteral("draws"));
}

QToolButton* GunneryWindowFixture::Arrow(const char* name) {
  for (auto* arrow :
       Find<QWidget>("udGunPower")->findChildren<QToolButton*>()) {
    if (ScreenReaderName(arrow) == QLatin1String(name)) return arrow;
  }
  // Fatal assertions need a void function, so this records the failure and returns null to the
  // caller.
  ADD_FAILURE() << "no arrow " << name;
  return nullptr;
}

}  // namespace vantor::testing
