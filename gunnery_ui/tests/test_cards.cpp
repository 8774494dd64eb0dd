#include "gunnery_ui/tests/test_cards.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

#include "gunnery/load_card_data.h"

namespace vantor::testing {
namespace {

constexpr std::array<const char*, kShipTypes> kTypeNames = {"BB", "CA", "CL",
                                                            "DD"};

// File order of the tables: vs DD, vs CL, vs CA, vs BB.
int TableOfTarget(ShipType target) { return kShipTypes - 1 - target; }

std::int16_t Encoded(int card, int row, int table, int band) {
  return static_cast<std::int16_t>(card * 1000 + row * 100 + table * 10 + band);
}

std::string CardFileText(ShipType t) {
  std::string text;
  for (int card = 1; card <= kCardsPerDeck; ++card) {
    for (int row = 1; row <= RowsFor(t); ++row) {
      for (int table = 0; table < kShipTypes; ++table) {
        for (int band = 0; band < kRangeBands; ++band) {
          if (table != 0 || band != 0) text += ',';
          text += std::to_string(Encoded(card, row, table, band));
        }
      }
      text += '\n';
    }
    text += ExpectedSpecialText(t, card) + '\n';
  }
  return text;
}

}  // namespace

std::int16_t ExpectedHullBoxes(int card, ShipType target, int row,
                               RangeBand band) {
  return Encoded(card, row, TableOfTarget(target), band);
}

std::string ExpectedSpecialText(ShipType firing, int card) {
  if (card == kReshuffleCard) return "Reshuffle";
  if (card == kBlankCard) return "";
  return std::string(kTypeNames.at(firing)) + " card " + std::to_string(card);
}

std::array<std::string, kShipTypes> TestCardFileTexts() {
  std::array<std::string, kShipTypes> texts;
  for (ShipType t = 0; t < kShipTypes; ++t) texts[t] = CardFileText(t);
  return texts;
}

const CardTable& TestCardTable() {
  static const CardTable table = [] {
    ScriptedRandomSource no_chance({});
    std::array<std::string, kShipTypes> paths;
    for (ShipType t = 0; t < kShipTypes; ++t) paths[t] = kCardFileNames[t];
    Result<CardTable> cards =
        ParseCardData(TestCardFileTexts(), paths, no_chance);
    if (!cards) throw std::runtime_error(cards.error());
    return std::move(cards).value();
  }();
  return table;
}

void WriteTestCardFiles(const QString& directory,
                        const std::vector<ShipType>& types) {
  const std::array<std::string, kShipTypes> texts = TestCardFileTexts();
  for (ShipType t : types) {
    QFile file(
        QDir(directory).filePath(QString::fromLatin1(kCardFileNames[t])));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(texts[t].data(), static_cast<qint64>(texts[t].size())) !=
            static_cast<qint64>(texts[t].size())) {
      throw std::runtime_error("cannot write " + file.fileName().toStdString());
    }
  }
}

std::vector<float> DeckUniforms(const std::vector<int>& cards) {
  std::vector<float> uniforms;
  for (int position = 0; position < kCardsPerDeck; ++position) {
    const int card =
        position < static_cast<int>(cards.size()) ? cards[position] : 1;
    uniforms.push_back(
        ScriptedRandomSource::UniformForFace(card, kCardsPerDeck));
  }
  return uniforms;
}

ScriptedRandomSource ScriptedDecks(
    const std::vector<std::vector<int>>& shuffles) {
  std::vector<float> uniforms;
  for (const std::vector<int>& cards : shuffles) {
    const std::vector<float> deck = DeckUniforms(cards);
    uniforms.insert(uniforms.end(), deck.begin(), deck.end());
  }
  return ScriptedRandomSource(std::move(uniforms));
}

}  // namespace vantor::testing
