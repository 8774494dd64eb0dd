// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "table/records/gunnery_records.h"

#include <QJsonArray>
#include <QString>

#include "table/records/json_names.h"

namespace vantor {
namespace {

using records::ChoiceNamed;
using records::ChoiceNames;
using records::WholeNumberOf;

// One table serves both writing and reading, so the two cannot drift apart; changing a text makes
// records that hold the old one unreadable.
constexpr ChoiceNames<RangeBand, kRangeBands> kRangeNames = {
    {{RangeBand::kShort, "short"},
     {RangeBand::kMedium, "medium"},
     {RangeBand::kLong, "long"}}};

QJsonObject CountJson(const DeckCount& count) {
  return {{"dealt", count.dealt}, {"waits", count.waits_for_shuffle}};
}

// Reads back what CountJson writes. A value that is not an object turns into an empty one, whose
// missing "waits" then fails the isBool test. With 30 cards to a deck, "dealt" may run from 0 to
// 28.
std::optional<DeckCount> CountOf(const QJsonValue& value) {
  const QJsonObject count = value.toObject();
  const std::optional<int> dealt = WholeNumberOf(count.value("dealt"));
  const QJsonValue waits = count.value("waits");
  // Position 30 is never dealt: the 29th draw shuffles the deck.
  if (!dealt || *dealt < 0 || *dealt > kCardsPerDeck - 2 || !waits.isBool()) {
    return std::nullopt;
  }
  return DeckCount{*dealt, waits.toBool()};
}

// Positions carry the meaning: DeckCountsOf finds each type's count again by its Index, so the
// order of the array must stay as it is.
QJsonArray CountsJson(const DeckCounts& decks) {
  QJsonArray counts;
  for (const DeckCount& count : decks) counts.append(CountJson(count));
  return counts;
}

}  // namespace

const char* RangeName(RangeBand range) {
  return records::NameOf(range, kRangeNames);
}

// Compares exactly, case included. A value that is not a string reads as empty text rather than
// raising an error.
std::optional<ShipType> ShipTypeNamed(const QJsonValue& name) {
  for (const ShipType t : kAllShipTypes) {
    if (name.toString() == QLatin1String(Abbreviation(t))) return t;
  }
  return std::nullopt;
}

std::optional<RangeBand> RangeBandNamed(const QJsonValue& name) {
  return ChoiceNamed(name, kRangeNames);
}

QJsonObject DrawRequestJson(const GunneryRequest& request) {
  return {{"firing", Abbreviation(request.firing)},
          {"target", Abbreviation(request.target)},
          {"range", RangeName(request.range)},
          {"factor", QString::fromStdString(request.factor)}};
}

std::optional<GunneryRequest> DrawRequestOf(const QJsonObject& request) {
  const auto firing = ShipTypeNamed(request.value("firing"));
  const auto target = ShipTypeNamed(request.value("target"));
  const auto range = RangeBandNamed(request.value("range"));
  const QJsonValue factor = request.value("factor");
  // A request marked as a shuffle is refused here even if it also has every field of a draw, so no
  // request counts as both.
  if (IsShuffleRequest(request) || !firing || !target || !range ||
      !factor.isString()) {
    return std::nullopt;
  }
  return GunneryRequest{*firing, *target, *range,
                        factor.toString().toStdString()};
}

QJsonObject ShuffleRequestJson() { return {{"shuffle", true}}; }

// Only a true boolean counts. A shuffle record has a ship type's text under the same key, and
// toBool gives false for that.
bool IsShuffleRequest(const QJsonObject& request) {
  return request.value("shuffle").toBool();
}

// "deck" is the count held by the draw itself; "decks" holds the counts of all decks, which
// DeckCountsOf reads back and DrawRecordOf ignores.
QJsonObject DrawRecordJson(const DrawRecord& draw, const DeckCounts& decks) {
  return {{"request", DrawRequestJson(draw.request)},
          {"card", draw.card_number},
          {"row", draw.row},
          {"hull_boxes", draw.hull_boxes},
          {"special", QString::fromStdString(draw.special_text)},
          {"deck", CountJson(draw.deck)},
          {"decks", CountsJson(decks)}};
}

// Everything is read and checked before the record is filled, so a caller gets a whole draw or
// nothing. Cards are numbered from 1, so 0 is refused.
std::optional<DrawRecord> DrawRecordOf(const QJsonObject& record) {
  const auto request = DrawRequestOf(record.value("request").toObject());
  const auto card = WholeNumberOf(record.value("card"));
  const auto row = WholeNumberOf(record.value("row"));
  const auto hull_boxes = WholeNumberOf(record.value("hull_boxes"));
  const QJsonValue special = record.value("special");
  const auto deck = CountOf(record.value("deck"));
  if (!request || !card || *card < 1 || *card > kCardsPerDeck || !row ||
      !hull_boxes || !special.isString() || !deck) {
    return std::nullopt;
  }
  DrawRecord draw;
  draw.request = *request;
  draw.card_number = static_cast<std::int16_t>(*card);
  draw.row = *row;
  draw.hull_boxes = static_cast<std::int16_t>(*hull_boxes);
  draw.special_text = special.toString().toStdString();
  draw.deck = *deck;
  return draw;
}

QJsonObject ShuffleRecordJson(ShipType shuffled, const DeckCounts& decks) {
  return {{"shuffle", Abbreviation(shuffled)}, {"decks", CountsJson(decks)}};
}

// Also tells the kinds of record apart: a draw record has no "shuffle" key and gives nullopt.
std::optional<ShipType> ShuffledDeckOf(const QJsonObject& record) {
  return ShipTypeNamed(record.value("shuffle"));
}

std::optional<DeckCounts> DeckCountsOf(const QJsonValue& record) {
  DeckCounts decks{};
  // A JSON null stands for no record yet and gives the starting counts. A missing value is not
  // null: it falls through to an empty array and fails the size test.
  if (record.isNull()) return decks;
  const QJsonArray counts = record.toObject().value("decks").toArray();
  // The exact size keeps at() in range below; one unreadable count then refuses them all.
  if (counts.size() != qsizetype(decks.size())) return std::nullopt;
  for (const ShipType t : kAllShipTypes) {
    const auto count = CountOf(counts.at(qsizetype(Index(t))));
    if (!count) return std::nullopt;
    decks[Index(t)] = *count;
  }
  return decks;
}

// If several decks wait, the first in the order of kAllShipTypes is given.
std::optional<ShipType> WaitingDeckOf(const DeckCounts& decks) {
  for (const ShipType t : kAllShipTypes) {
    if (decks[Index(t)].waits_for_shuffle) return t;
  }
  return std::nullopt;
}

}  // namespace vantor
