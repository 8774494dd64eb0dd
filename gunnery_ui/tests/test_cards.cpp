// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "gunnery_ui/tests/test_cards.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

#include "gunnery/load_card_data.h"

namespace vantor::testing {
namespace {

// The fixture's layout with the reshuffle, blank and long-text cards.
CardFileLayout TestLayout() {
  return {.special_texts = {{kReshuffleCard, "Reshuffle"},
                            {kBlankCard, ""},
                            {kLongTextCard, kLongSpecialText}}};
}

}  // namespace

// The firing type is no parameter because the number does not carry it: each type's card 7 holds
// 7231 at row 2, band 1 against a battleship, which is table 3.
std::int16_t ExpectedHullBoxes(int card, ShipType target, int row,
                               RangeBand band) {
  return Encoded(card, row, TableOfTarget(target), band);
}

std::string ExpectedSpecialText(ShipType firing, int card) {
  // Copied out of the temporary layout, so the iterator below stays valid. An entry counts as
  // found even when its text is empty, as the blank card's is.
  const auto special = TestLayout().special_texts;
  const auto found = special.find(card);
  return found != special.end() ? found->second
                                : EncodedSpecialText(firing, card);
}

const CardTable& TestCardTable() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  static const CardTable table = EncodedCardTable(
      {TestLayout(), TestLayout(), TestLayout(), TestLayout()});
  return table;
}

void WriteTestCardFiles(const QString& directory,
                        const std::vector<ShipType>& types) {
  for (ShipType t : types) {
    const std::string text = EncodedCardFile(t, TestLayout());
    QFile file(QDir(directory).filePath(
        QString::fromLatin1(kCardFileNames[Index(t)])));
    // Without text mode the bytes go out unchanged on Windows too; a short write throws like a
    // failed open.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size())) {
      throw std::runtime_error("cannot write " + file.fileName().toStdString());
    }
  }
}

}  // namespace vantor::testing
