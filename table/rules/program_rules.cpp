// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "table/rules/program_rules.h"

#include <QJsonArray>
#include <QJsonObject>
#include <array>
#include <optional>

#include "gunnery/card_table.h"
#include "gunnery/draw_record.h"
#include "gunnery/load_card_data.h"
#include "gunnery/table_deal.h"
#include "movement/movement_tables.h"
#include "movement/movement_turn.h"

namespace vantor {
namespace {

// ---- Broadside

constexpr std::array<const char*, kRangeBands> kRangeNames = {"short", "medium",
                                                              "long"};

std::optional<ShipType> ShipTypeOf(const QJsonValue& value) {
  for (const ShipType t : kAllShipTypes) {
    if (value.toString() == QLatin1String(Abbreviation(t))) return t;
  }
  return std::nullopt;
}

std::optional<RangeBand> RangeBandOf(const QJsonValue& value) {
  for (const RangeBand r : kAllRangeBands) {
    if (value.toString() == QLatin1String(kRangeNames[Index(r)])) return r;
  }
  return std::nullopt;
}

using DeckCounts = std::array<DeckCount, kShipTypes>;

// The four decks' counts in the state before; fresh decks before the first
// draw. Only a record this table made is ever a state before, but a count
// no deal gives is refused rather than trusted.
std::optional<DeckCounts> CountsOf(const QJsonValue& before) {
  DeckCounts counts{};
  const QJsonArray decks = before.toObject().value("decks").toArray();
  for (std::size_t i = 0; i < counts.size() && i < std::size_t(decks.size());
       ++i) {
    const QJsonObject deck = decks[qsizetype(i)].toObject();
    counts[i].dealt = deck.value("dealt").toInt();
    counts[i].waits_for_shuffle = deck.value("waits").toBool();
    if (counts[i].dealt < 0 || counts[i].dealt > kCardsPerDeck - 2) {
      return std::nullopt;
    }
  }
  return counts;
}

QJsonObject CountJson(const DeckCount& count) {
  return {{"dealt", count.dealt}, {"waits", count.waits_for_shuffle}};
}

QJsonArray CountsJson(const DeckCounts& counts) {
  QJsonArray decks;
  for (const DeckCount& count : counts) decks.append(CountJson(count));
  return decks;
}

class BroadsideRules final : public TableRules {
 public:
  explicit BroadsideRules(CardTable cards) : cards_(std::move(cards)) {}

  std::variant<QJsonObject, QString> Play(const QJsonValue& before,
                                          const QJsonObject& request,
                                          RandomSource& random) const override {
    const std::optional<DeckCounts> read = CountsOf(before);
    if (!read) return QStringLiteral("The state before holds no deck's count.");
    DeckCounts counts = *read;
    std::optional<ShipType> waiting;
    for (const ShipType t : kAllShipTypes) {
      if (counts[Index(t)].waits_for_shuffle) waiting = t;
    }
    if (request.value("shuffle").toBool()) {
      // Shuffle reveals nothing: no card is placed before it is dealt, so
      // the deck only starts counting again.
      if (!waiting) return QStringLiteral("No deck waits for Shuffle.");
      counts[Index(*waiting)] = DeckCount{};
      return QJsonObject{{"shuffle", Abbreviation(*waiting)},
                         {"decks", CountsJson(counts)}};
    }
    const auto firing = ShipTypeOf(request.value("firing"));
    const auto target = ShipTypeOf(request.value("target"));
    const auto range = RangeBandOf(request.value("range"));
    if (!firing || !target || !range || !request.value("factor").isString()) {
      return QStringLiteral(
          "A draw names the firing and target ship types, "
          "the range band and the gunnery factor.");
    }
    if (waiting) {
      return QStringLiteral("The %1 deck waits for Shuffle.")
          .arg(Abbreviation(*waiting));
    }
    const GunneryRequest draw{*firing, *target, *range,
                              request.value("factor").toString().toStdString()};
    const auto dealt =
        DealAtTable(counts[Index(*firing)], draw, cards_, random);
    if (std::holds_alternative<DrawRefusal>(dealt)) {
      return QStringLiteral("The gunnery factor is not a number.");
    }
    const DrawRecord& record = std::get<DrawRecord>(dealt);
    counts[Index(*firing)] = record.deck;
    return QJsonObject{{"request", request},
                       {"card", record.card_number},
                       {"row", record.row},
                       {"hull_boxes", record.hull_boxes},
                       {"special", QString::fromStdString(record.special_text)},
                       {"deck", CountJson(record.deck)},
                       {"decks", CountsJson(counts)}};
  }

 private:
  CardTable cards_;
};

// ---- Helmplot

template <typename Choice, std::size_t N>
std::optional<Choice> ChoiceOf(
    const QJsonValue& value,
    const std::array<std::pair<Choice, const char*>, N>& names) {
  for (const auto& [choice, name] : names) {
    if (value.toString() == QLatin1String(name)) return choice;
  }
  return std::nullopt;
}

template <typename Choice, std::size_t N>
QString NameOf(Choice choice,
               const std::array<std::pair<Choice, const char*>, N>& names) {
  for (const auto& [c, name] : names) {
    if (c == choice) return QLatin1String(name);
  }
  return {};
}

constexpr std::array<std::pair<RulesSet, const char*>, 2> kRulesNames = {
    {{RulesSet::kBasic, "basic"}, {RulesSet::kStandard, "standard"}}};
constexpr std::array<std::pair<ShipSize, const char*>, 2> kSizeNames = {
    {{ShipSize::kLight, "light"}, {ShipSize::kHeavy, "heavy"}}};
constexpr std::array<std::pair<Mission, const char*>, 2> kMissionNames = {
    {{Mission::kBombardment, "bombardment"},
     {Mission::kAttackTransports, "attack transports"}}};

// The six texts, by their names in a request and a record.
constexpr std::array<std::pair<const char*, std::string MovementTexts::*>, 6>
    kTexts = {{{"sector", &MovementTexts::sector},
               {"zone", &MovementTexts::zone},
               {"japanese_ships", &MovementTexts::japanese_ships},
               {"reference_distance", &MovementTexts::reference_distance},
               {"edge_distance", &MovementTexts::edge_distance},
               {"us_ships", &MovementTexts::us_ships}}};

class HelmplotRules final : public TableRules {
 public:
  explicit HelmplotRules(MovementTables tables) : tables_(std::move(tables)) {}

  std::variant<QJsonObject, QString> Play(const QJsonValue& before,
                                          const QJsonObject& request,
                                          RandomSource& random) const override {
    MovementRequest turn;
    const auto rules = ChoiceOf(request.value("rules"), kRulesNames);
    const auto size = ChoiceOf(request.value("ship_size"), kSizeNames);
    const auto mission = ChoiceOf(request.value("mission"), kMissionNames);
    if (!rules || !size || !mission) {
      return QStringLiteral(
          "A request names the rules set, the ship size "
          "and the mission.");
    }
    turn.rules = *rules;
    turn.ship_size = *size;
    turn.mission = *mission;
    for (const auto& [name, text] : kTexts) {
      turn.texts.*text =
          request.value(QLatin1String(name)).toString().toStdString();
    }
    const QJsonObject previous = before.toObject();
    MovementState state;
    state.die_roll = previous.value("die_roll").toInt();
    state.orders = previous.value("orders").toString().toStdString();
    state.facing_side = previous.value("facing_side").toInt();
    const MovementOutcome outcome = PlayTurn(tables_, state, turn, random);
    if (const auto* message = std::get_if<InputMessage>(&outcome)) {
      return QString::fromStdString(message->text);
    }
    const MovementRecord& record = std::get<MovementRecord>(outcome);
    QJsonObject texts;
    for (const auto& [name, text] : kTexts) {
      texts.insert(QLatin1String(name),
                   QString::fromStdString(record.texts.*text));
    }
    QJsonArray rolls;
    for (const int roll : record.rolls) rolls.append(roll);
    return QJsonObject{{"rules", NameOf(record.rules, kRulesNames)},
                       {"texts", texts},
                       {"ship_size", NameOf(record.ship_size, kSizeNames)},
                       {"mission", NameOf(record.mission, kMissionNames)},
                       {"rolls", rolls},
                       {"die_roll", record.shown.die_roll},
                       {"orders", QString::fromStdString(record.shown.orders)},
                       {"facing_side", record.shown.facing_side}};
  }

 private:
  MovementTables tables_;
};

template <std::size_t N>
QStringList NamesOf(const std::array<const char*, N>& names) {
  QStringList list;
  for (const char* name : names) list << QLatin1String(name);
  return list;
}

}  // namespace

QStringList TableDataFiles(const QString& program) {
  if (program == QLatin1String(kBroadsideRulesName)) {
    return NamesOf(kCardFileNames);
  }
  if (program == QLatin1String(kHelmplotRulesName)) {
    return NamesOf(kTableFileNames);
  }
  return {};
}

Result<std::unique_ptr<TableRules>> LoadTableRules(const QString& program,
                                                   const QString& folder) {
  using Loaded = Result<std::unique_ptr<TableRules>>;
  const std::filesystem::path directory = folder.toStdString();
  if (program == QLatin1String(kBroadsideRulesName)) {
    Result<CardTable> cards = LoadCardData(directory);
    if (!cards) return Loaded::Fail(cards.error());
    return Loaded::Ok(
        std::make_unique<BroadsideRules>(std::move(cards).value()));
  }
  if (program == QLatin1String(kHelmplotRulesName)) {
    Result<MovementTables> tables = LoadMovementTables(directory);
    if (!tables) return Loaded::Fail(tables.error());
    return Loaded::Ok(
        std::make_unique<HelmplotRules>(std::move(tables).value()));
  }
  return Loaded::Fail("No program of the table is called " +
                      program.toStdString() + ".");
}

}  // namespace vantor
