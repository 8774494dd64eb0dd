// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "table/rules/program_rules.h"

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

class BroadsideRules final : public TableRules {
 public:
  // Plays one request of a stream for either program: the state before and the request come in as
  // JSON, and a new record or a message of refusal goes out. Each Play reads its input with the
  // record readers, calls the deal or turn function with the caller's randomness, and writes the
  // outcome. The rules objects hold only their loaded tables and Play is const, so a stream's
  // progress lives in the records alone. LoadTableRules chooses the class by program name and
  // makes it only once its data has loaded.
  explicit BroadsideRules(CardTable cards) : cards_(std::move(cards)) {}

  std::variant<QJsonObject, QString> Play(const QJsonValue& before,
                                          const QJsonObject& request,
                                          RandomSource& random) const override {
    // Only a record this table made is ever a state before, but a count no
    // deal gives is refused rather than trusted.
    const std::optional<DeckCounts> read = DeckCountsOf(before);
    // The first request of a stream passes here, since null reads as four fresh decks.
    if (!read) return QStringLiteral("The state before holds no deck's count.");
    DeckCounts counts = *read;
    const std::optional<ShipType> waiting = WaitingDeckOf(counts);
    if (IsShuffleRequest(request)) {
      // Shuffle reveals nothing: no card is placed before it is dealt, so
      // the deck only starts counting again.
      if (!waiting) return QStringLiteral("No deck waits for Shuffle.");
      // The request names no deck; the one that waits is found in the state. A count of 12 and
      // waiting becomes 0 and not waiting.
      counts[Index(*waiting)] = DeckCount{};
      return ShuffleRecordJson(*waiting, counts);
    }
    const std::optional<GunneryRequest> draw = DrawRequestOf(request);
    if (!draw) {
      return QStringLiteral(
          "A draw names the firing and target ship types, "
          "the range band and the gunnery factor.");
    }
    // One waiting deck stops draws from all four: while CA waits, a BB draw is refused as well.
    // This comes before the deal, so such a draw uses no randomness.
    if (waiting) {
      return QStringLiteral("The %1 deck waits for Shuffle.")
          .arg(Abbreviation(*waiting));
    }
    // The firing ship's type picks the deck that is counted; the target's type does not affect
    // which count is passed.
    const auto dealt =
        DealAtTable(counts[Index(draw->firing)], *draw, cards_, random);
    if (std::holds_alternative<DrawRefusal>(dealt)) {
      return QStringLiteral("The gunnery factor is not a number.");
    }
    const DrawRecord& record = std::get<DrawRecord>(dealt);
    // The new count must be put in before the record is written, or "deck" and "decks" would
    // disagree and the next request would start from the old count.
    counts[Index(draw->firing)] = record.deck;
    return DrawRecordJson(record, counts);
  }

 private:
  CardTable cards_;
};

// ---- Helmplot

class HelmplotRules final : public TableRules {
 public:
  explicit HelmplotRules(MovementTables tables) : tables_(std::move(tables)) {}

  std::variant<QJsonObject, QString> Play(const QJsonValue& before,
                                          const QJsonObject& request,
                                          RandomSource& random) const override {
    // The request is read before the state here, the reverse of Broadside, so if neither reads,
    // the message is about the request.
    const std::optional<MovementRequest> turn = MovementRequestOf(request);
    if (!turn) {
      return QStringLiteral(
          "A request names the rules set, the ship size "
          "and the mission.");
    }
    const std::optional<MovementState> state = MovementStateOf(before);
    if (!state) {
      return QStringLiteral("The state before holds no result.");
    }
    const MovementOutcome outcome = PlayTurn(tables_, *state, *turn, random);
    // PlayTurn can also answer with a message for the player. It is passed on as the refusal, and
    // no record is written.
    if (const auto* message = std::get_if<InputMessage>(&outcome)) {
      return QString::fromStdString(message->text);
    }
    return MovementRecordJson(std::get<MovementRecord>(outcome));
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

// An unknown program gives an empty list here, while LoadTableRules reports it as an error.
QStringList TableDataFiles(const QString& program) {
  if (program == QLatin1String(kBroadsideAtTable)) {
    return NamesOf(kCardFileNames);
  }
  if (program == QLatin1String(kHelmplotAtTable)) {
    return NamesOf(kTableFileNames);
  }
  return {};
}

Result<std::unique_ptr<TableRules>> LoadTableRules(const QString& program,
                                                   const QString& folder) {
  using Loaded = Result<std::unique_ptr<TableRules>>;
  const std::filesystem::path directory = folder.toStdString();
  if (program == QLatin1String(kBroadsideAtTable)) {
    Result<CardTable> cards = LoadCardData(directory);
    if (!cards) return Loaded::Fail(cards.error());
    // The cards are moved out of the result into the rules, which then own them; the caller owns
    // the rules.
    return Loaded::Ok(
        std::make_unique<BroadsideRules>(std::move(cards).value()));
  }
  if (program == QLatin1String(kHelmplotAtTable)) {
    Result<MovementTables> tables = LoadMovementTables(directory);
    if (!tables) return Loaded::Fail(tables.error());
    return Loaded::Ok(
        std::make_unique<HelmplotRules>(std::move(tables).value()));
  }
  // Names match exactly, so "Broadside" with a capital ends here too.
  return Loaded::Fail("No program of the table is called " +
                      program.toStdString() + ".");
}

}  // namespace vantor
