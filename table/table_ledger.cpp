// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "table/table_ledger.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>

#include "table/hash_chain.h"
#include "table/table_random_source.h"

namespace vantor {
namespace {

// Sorts incoming messages into ignored, duplicate, refused, waiting or accepted, and builds the
// streams' requests, answers and results from the accepted ones alone. Accept screens the topic,
// decodes the bytes and asks Evaluate, which only reads the state; Admit then records the message
// and Apply changes the state. A message that comes too early is held under a text key built here.
// Apply and Complete call Release with the same key once the need is met, and the message goes
// through Evaluate again, so both sides must spell a key alike. Events queue up until TakeEvents
// empties them.
QString Key(const QString& what, const QString& a, const QString& b = {}) {
  return b.isEmpty() ? what + u'/' + a : what + u'/' + a + u'/' + b;
}

// Stream "ann" and k 3 under "request" give request/ann/3. Waiting() splits the key at its slashes
// again and relies on this order of parts.
QString KeyOf(const QString& what, const QString& stream, qint64 k) {
  return Key(what, stream, QString::number(k));
}

// A whole number >= minimum, or nothing.
std::optional<qint64> Count(const QJsonObject& fields, const char* name,
                            qint64 minimum) {
  const QJsonValue value = fields.value(QLatin1String(name));
  if (!value.isDouble()) return std::nullopt;
  // A number that is not whole falls back to minimum - 1 and so fails the range test below: with
  // minimum 1, a k of 2.5 reads as 0 and is turned down.
  const qint64 n = value.toInteger(minimum - 1);
  if (n < minimum || static_cast<double>(n) != value.toDouble()) {
    return std::nullopt;
  }
  return n;
}

// Gives nothing for a value that is no array, or for an empty, repeated or non-text name. An empty
// array is valid and gives an empty list, which is how a request says that it asks nobody.
std::optional<QStringList> Names(const QJsonValue& value) {
  if (!value.isArray()) return std::nullopt;
  QStringList names;
  for (const QJsonValue& name : value.toArray()) {
    if (!name.isString() || name.toString().isEmpty() ||
        names.contains(name.toString())) {
      return std::nullopt;
    }
    names << name.toString();
  }
  return names;
}

}  // namespace

QStringList DifferentFiles(const QJsonObject& a, const QJsonObject& b) {
  QStringList files;
  for (auto it = a.begin(); it != a.end(); ++it) {
    // A key that b lacks reads as undefined there, which equals no stored value, so this loop
    // finds both changed files and those only a has. The next loop has to add only what b alone
    // has.
    if (b.value(it.key()) != it.value()) files << it.key();
  }
  for (auto it = b.begin(); it != b.end(); ++it) {
    if (!a.contains(it.key())) files << it.key();
  }
  files.sort();
  return files;
}

QStringList TableResult::Missing() const {
  // Goes by the request's own list, so the names come in the order they were asked. The
  // requester's element is not looked for; it is stored when the request is applied.
  QStringList missing;
  for (const QString& player : answerers) {
    if (!elements.contains(player)) missing << player;
  }
  return missing;
}

QString DataDigest(const QJsonObject& dataDigests) {
  // QJsonObject keeps its keys sorted, so two objects with the same entries give the same bytes,
  // and the same digest, in whatever order they were filled.
  return ToHex(
      Sha256(QJsonDocument(dataDigests).toJson(QJsonDocument::Compact)));
}

// The rules are kept by reference and must outlive the ledger; the place and the key are its own.
TableLedger::TableLedger(MessagePlace place, QByteArray key,
                         const TableRules& rules)
    : place_(std::move(place)), key_(std::move(key)), rules_(rules) {}

std::vector<LedgerEvent> TableLedger::TakeEvents() {
  // Hands over the queued events and leaves an empty queue, so an event is delivered once.
  return std::exchange(events_, {});
}

// Only queues an event. It leaves topics_ alone, so a message refused on a free topic does not
// block a good one that comes there later.
void TableLedger::Refuse(const QString& topic, const QString& player,
                         const QString& reason) {
  LedgerEvent event{LedgerEvent::Kind::kRefused};
  event.player = player;
  event.reason = Refusal{topic, player, reason}.Text();
  events_.push_back(std::move(event));
}

TableLedger::Verdict TableLedger::Accept(const QString& topic,
                                         const QByteArray& payload) {
  // An earlier evening's retained messages (under another key), the other
  // program's, and what is not a sitting's message at all are no part of
  // this log. What claims a place in it is checked whole.
  const QStringList levels = topic.split(u'/');
  // A topic reads vantor/table/player/sitting/program/kind and so on, which puts the sitting at
  // level 3 and the program at level 4. The size test must come first, as shorter topics have no
  // such levels.
  const bool ours = levels.size() >= 6 && levels[3] == place_.sitting;
  if (ours && levels[4] != place_.program) return Verdict::kIgnored;
  if (!ours) {
    // A player's sitting announcement, and the probe a device sends itself
    // to know when the broker's retained messages are all in.
    const bool announcement = levels.size() == 4 && (levels[3] == u"sitting" ||
                                                     levels[3] == u"probe");
    const bool otherSitting =
        levels.size() >= 6 && !FromHex(levels[3], 16).isEmpty();
    if (announcement || otherSitting) return Verdict::kIgnored;
    // Topics outside this table are passed over in silence. What is left lies under this table but
    // fits no known form, and that is reported.
    if (levels.size() < 3 || levels[0] != u"vantor" ||
        levels[1] != place_.table) {
      return Verdict::kIgnored;
    }
    Refuse(topic, PlayerOfTopic(topic), QStringLiteral("not a table message"));
    return Verdict::kRefused;
  }
  // Compares raw bytes before any decoding, so a repeat costs little. topics_ also has the waiting
  // messages, so a repeat of one of those is not held twice.
  if (const auto it = topics_.constFind(topic);
      it != topics_.cend() && it->payload == payload) {
    return Verdict::kDuplicate;
  }
  auto decoded = DecodeMessage(topic, payload, key_);
  if (const Refusal* refusal = std::get_if<Refusal>(&decoded)) {
    Refuse(refusal->topic, refusal->claimedPlayer, refusal->reason);
    return Verdict::kRefused;
  }
  TableMessage& message = std::get<TableMessage>(decoded);
  if (message.place.table != place_.table) {
    Refuse(
        topic, message.place.player,
        QStringLiteral("it belongs to the table %1").arg(message.place.table));
    return Verdict::kRefused;
  }
  const QByteArray hash = message.Hash();
  // The topic is taken, by an accepted message or by one still waiting. Other bytes with the same
  // message hash are still the same message; a different hash is refused, so the first to come
  // keeps the topic.
  if (const auto it = topics_.constFind(topic); it != topics_.cend()) {
    if (it->hash == hash) return Verdict::kDuplicate;
    const QString& player = message.place.player;
    const QString stream = message.fields.value("stream").toString();
    const QString k = QString::number(message.fields.value("k").toInteger());
    QString reason;
    // Every branch refuses; the kind only picks the wording of the reason.
    switch (message.kind) {
      case MessageKind::kCommit:
        reason = QStringLiteral(
                     "a second commitment for %1's stream, which "
                     "has one from %2")
                     .arg(stream, player);
        break;
      case MessageKind::kRequest:
        reason = QStringLiteral("two different requests for %1's request %2")
                     .arg(player, k);
        break;
      case MessageKind::kAnswer:
        reason = QStringLiteral("two different answers to %1's request %2")
                     .arg(stream, k);
        break;
      default:
        reason = QStringLiteral("a second, different %1 message")
                     .arg(KindName(message.kind));
    }
    Refuse(topic, player, reason);
    return Verdict::kRefused;
  }
  // Nothing has been stored up to here, so a refusal leaves no trace but its event.
  const Evaluation evaluation = Evaluate(message);
  switch (evaluation.outcome) {
    case Evaluation::kRefuse:
      Refuse(topic, message.place.player, evaluation.text);
      return Verdict::kRefused;
    case Evaluation::kWait:
      // Takes the topic while the message waits, so that a different one cannot slip in meanwhile.
      // Release gives the topic back if the message is refused in the end.
      topics_.insert(topic, {hash, payload});
      // For a waiting message the evaluation's text is the wait key, not a reason.
      held_.insert(evaluation.text, Held{topic, std::move(message)});
      return Verdict::kWaiting;
    case Evaluation::kAccept:
      topics_.insert(topic, {hash, payload});
      Admit(topic, message);
      return Verdict::kAccepted;
  }
  return Verdict::kRefused;
}

// Call this only after Evaluate has said kAccept for the state as it is now, since Apply does not
// check again. The message is entered in the log before Apply, because Apply may release and admit
// others.
void TableLedger::Admit(const QString& topic, const TableMessage& message) {
  accepted_.insert(topic);
  acceptedHashes_.insert(message.Hash());
  Apply(message);
}

// The chain of waiting messages unwinds by recursion: a message let in here goes through Admit to
// Apply, which calls Release with the keys that message satisfies. An answer can so complete a
// request, which lets in its result, which lets in the next request.
void TableLedger::Release(const QString& key) {
  // What waited for this may now go in, and what waited for that in turn.
  QStringList keys{key};
  while (!keys.isEmpty()) {
    const QString next = keys.takeFirst();
    // The waiting messages are copied out and their key cleared before any is looked at. One of
    // them may have to wait under the same key again, as when a new commitment still does not
    // reach its k, and clearing later would lose it.
    const QList<Held> waiting = held_.values(next);
    held_.remove(next);
    for (const Held& held : waiting) {
      const Evaluation evaluation = Evaluate(held.message);
      switch (evaluation.outcome) {
        case Evaluation::kRefuse:
          // Frees the topic that was taken when the message began to wait, so another message may
          // still use it.
          topics_.remove(held.topic);
          Refuse(held.topic, held.message.place.player, evaluation.text);
          break;
        case Evaluation::kWait:
          // One need is met but another is open, so the message moves on to the key of that one.
          // Evaluate names only the first thing lacking.
          held_.insert(evaluation.text, held);
          break;
        case Evaluation::kAccept:
          Admit(held.topic, held.message);
          break;
      }
    }
  }
}

// Tells whether an element fits its place in the chain without storing anything. RememberElement
// does the storing, once the whole message is accepted.
TableLedger::ElementCheck TableLedger::CheckElement(
    const QString& player, const QString& stream, qint64 k,
    const QByteArray& element) const {
  const auto chains = commitments_.find({player, stream});
  const Commitment* chain = nullptr;
  if (chains != commitments_.end()) {
    for (const Commitment& c : chains->second) {
      // A commitment covers first up to but not including first + length: first 11 and length 10
      // cover k 11 to 20. Accepted ranges of one stream do not overlap, so at most one chain fits.
      if (k >= c.first && k < c.first + c.length) chain = &c;
    }
  }
  // The covering commitment may still be on its way, so this is no refusal. Each new commitment of
  // this player for this stream has the message looked at again.
  if (!chain) return {ElementCheck::kWaits, Key("cover", player, stream)};
  if (element.size() != kHashBytes) {
    return {ElementCheck::kRefused,
            QStringLiteral("its element is not 32 bytes in hexadecimal")};
  }
  // Looks across all the player's chains for the stream, not just the one covering k, so an
  // element from an earlier commitment is caught as well.
  if (const auto shown = shown_.find({player, stream});
      shown != shown_.end() && shown->second.count(element)) {
    // The same element at its own place is the same message again, which
    // never gets here; anywhere else it is an old one shown again.
    return {ElementCheck::kRefused,
            QStringLiteral("an old element replayed (%1's for %2's stream)")
                .arg(player, stream)};
  }
  // Places in a chain count from 1, as 0 is the tip: with first 11, k 13 is at index 3.
  const qint64 index = k - chain->first + 1;
  auto known = chain->known.lower_bound(index);
  if (known != chain->known.end() && known->first == index) {
    return known->second == element
               ? ElementCheck{ElementCheck::kHolds, {}}
               : ElementCheck{ElementCheck::kRefused,
                              QStringLiteral("an element that does not hash "
                                             "to its commitment")};
  }
  // Steps back to the nearest known element below. There is always one, since the tip sits at 0
  // and index is at least 1.
  --known;
  // Hashing starts from the nearest known element to save work: with indexes 0 and 2 known, index
  // 3 needs one step back to 2, not three to the tip.
  const bool holds = HashesBackTo(
      element, static_cast<int>(index - known->first), known->second);
  if (!holds) {
    return {ElementCheck::kRefused,
            QStringLiteral("an element that does not hash to %1's commitment "
                           "for %2's stream")
                .arg(player, stream)};
  }
  // A later element already known must hash back to this one.
  if (++known != chain->known.end() &&
      !HashesBackTo(known->second, static_cast<int>(known->first - index),
                    element)) {
    return {ElementCheck::kRefused,
            QStringLiteral("an element that does not hash to its commitment")};
  }
  return {ElementCheck::kHolds, {}};
}

// Expects an element that CheckElement has passed. It goes into known, where it shortens later
// checks, and into shown_, which stops it from being used a second time.
void TableLedger::RememberElement(const QString& player, const QString& stream,
                                  qint64 k, const QByteArray& element) {
  for (Commitment& c : commitments_[{player, stream}]) {
    if (k >= c.first && k < c.first + c.length) {
      c.known[k - c.first + 1] = element;
    }
  }
  shown_[{player, stream}].insert(element);
}

// Decides on a message from the present state and changes nothing, so it can be asked again as
// often as the message is released. In general, waiting means that a later message could still
// make this one valid, and refusing that none could.
TableLedger::Evaluation TableLedger::Evaluate(
    const TableMessage& message) const {
  const QString& player = message.place.player;
  const QJsonObject& fields = message.fields;
  const auto refuse = [](const QString& reason) {
    return Evaluation{Evaluation::kRefuse, reason};
  };
  const auto wait = [](const QString& key) {
    return Evaluation{Evaluation::kWait, key};
  };
  const Evaluation accept{Evaluation::kAccept, {}};
  if (message.kind == MessageKind::kJoin) {
    const QString role = fields.value("role").toString();
    if (role != u"play" && role != u"watch") {
      return refuse(QStringLiteral("a join that neither plays nor watches"));
    }
    if (!fields.value("data").isObject()) {
      return refuse(QStringLiteral("a join without its data files' digests"));
    }
    return accept;
  }
  // Only a join can stand alone. The other kinds need the sender's role and data digests, so they
  // wait for the join.
  const auto device = devices_.constFind(player);
  if (device == devices_.cend()) return wait(Key("join", player));

  switch (message.kind) {
    case MessageKind::kJoin:
    case MessageKind::kLeave:
      return accept;

    case MessageKind::kCommit: {
      if (!device->plays) {
        return refuse(
            QStringLiteral("a commitment from a watcher, who "
                           "commits to nothing"));
      }
      const QString stream = fields.value("stream").toString();
      const auto serial = Count(fields, "serial", 0);
      const auto first = Count(fields, "first", 1);
      const auto length = Count(fields, "length", 1);
      if (!serial || !first || !length ||
          FromHex(fields.value("tip").toString(), kHashBytes).isEmpty()) {
        return refuse(
            QStringLiteral("a commitment without its serial, its "
                           "first k, its length or its tip"));
      }
      // Ties the chain to the files named in the join; the digest is worked out again from the
      // join, not taken on the sender's word.
      if (fields.value("data").toString() != DataDigest(device->data)) {
        return refuse(QStringLiteral("a commitment for other data files "
                                     "than %1 joined with")
                          .arg(player));
      }
      // A player's chain for its own stream needs no further lookup. For another's stream, the
      // owner must have joined as a player.
      if (stream != player) {
        const auto owner = devices_.constFind(stream);
        if (owner == devices_.cend()) return wait(Key("join", stream));
        if (!owner->plays) {
          return refuse(
              QStringLiteral("a commitment for %1, who watches").arg(stream));
        }
      }
      const auto chains = commitments_.find({player, stream});
      // Serials start at 0 and have no gaps, so the number already held is the next serial due.
      // With two held, serial 2 may go in, serial 4 waits for 3, and serial 1 is refused.
      const qint64 held =
          chains == commitments_.end() ? 0 : qint64(chains->second.size());
      if (*serial > held) {
        return wait(Key("commit", player,
                        stream + u'/' + QString::number(*serial - 1)));
      }
      if (*serial < held) {
        return refuse(QStringLiteral("a second commitment for %1's stream, "
                                     "which has one from %2")
                          .arg(stream, player));
      }
      if (held > 0) {
        const Commitment& last = chains->second.back();
        // A new chain must start at or after the end of the last one: after first 1 and length
        // 100, the next first is 101 or more. This keeps the ranges apart and in rising order,
        // which CheckElement and CoveredUntil rely on.
        if (*first < last.first + last.length) {
          return refuse(QStringLiteral("a second commitment for %1's stream, "
                                       "which has one from %2 for those "
                                       "requests")
                            .arg(stream, player));
        }
      }
      return accept;
    }

    case MessageKind::kRequest: {
      if (!device->plays) {
        return refuse(QStringLiteral("a request from a watcher"));
      }
      const auto k = Count(fields, "k", 1);
      const auto answerers = Names(fields.value("answerers"));
      const QByteArray element =
          FromHex(fields.value("element").toString(), kHashBytes);
      // "before" need only be present: null is its right value until the stream has a published
      // record. The answerers may be an empty list, but not absent.
      if (!k || !answerers || element.isEmpty() ||
          !fields.value("inputs").isObject() || !fields.contains("before")) {
        return refuse(
            QStringLiteral("a request without its k, its element, "
                           "its inputs, its state before or whom "
                           "it asks"));
      }
      // The element first: a request made up far ahead of the stream is
      // refused at once, not held until its predecessors come.
      const ElementCheck own = CheckElement(player, player, *k, element);
      if (own.outcome == ElementCheck::kWaits) return wait(own.text);
      if (own.outcome == ElementCheck::kRefused) return refuse(own.text);
      // The previous request must be known and also closed by a result or a give-up. Each need has
      // its own key, because they are met by different messages.
      if (*k > 1) {
        const TableResult* previous = Find(player, *k - 1);
        if (!previous) return wait(KeyOf("request", player, *k - 1));
        if (!previous->Final()) return wait(KeyOf("final", player, *k - 1));
      }
      // A give-up leaves the last record as it was: if request 3 was published and 4 given up,
      // request 5 must carry the record of 3.
      if (fields.value("before") != LastRecord(player)) {
        return refuse(QStringLiteral("request %1 does not follow the "
                                     "stream's previous record (a request "
                                     "out of order)")
                          .arg(*k));
      }
      // Every device asked must be a player with the same data files and a commitment that covers
      // this k. A request is thus let in only when its answerers are already bound to their
      // elements.
      for (const QString& answerer : *answerers) {
        const auto other = devices_.constFind(answerer);
        if (answerer == player) {
          return refuse(QStringLiteral("a request that asks its requester"));
        }
        if (other == devices_.cend()) return wait(Key("join", answerer));
        if (!other->plays) {
          return refuse(QStringLiteral("a request that asks %1, who watches")
                            .arg(answerer));
        }
        if (!DifferentFiles(other->data, device->data).isEmpty()) {
          return refuse(QStringLiteral("a request that asks %1, whose data "
                                       "files differ")
                            .arg(answerer));
        }
        if (!Covers(answerer, player, *k)) {
          return wait(Key("cover", answerer, player));
        }
      }
      return accept;
    }

    case MessageKind::kAnswer: {
      const QString stream = fields.value("stream").toString();
      const auto k = Count(fields, "k", 1);
      const QByteArray element =
          FromHex(fields.value("element").toString(), kHashBytes);
      if (!k || element.isEmpty()) {
        return refuse(QStringLiteral("an answer without its k or element"));
      }
      // The request comes first, because only it tells who may answer and which hash the answer
      // must carry.
      const TableResult* result = Find(stream, *k);
      if (!result) return wait(KeyOf("request", stream, *k));
      if (!result->answerers.contains(player)) {
        return refuse(QStringLiteral("an answer to %1's request %2, which "
                                     "does not ask %3")
                          .arg(stream)
                          .arg(*k)
                          .arg(player));
      }
      if (FromHex(fields.value("request").toString(), kHashBytes) !=
          result->requestHash) {
        return refuse(QStringLiteral("an answer to another request than "
                                     "%1's request %2")
                          .arg(stream)
                          .arg(*k));
      }
      const ElementCheck check = CheckElement(player, stream, *k, element);
      if (check.outcome == ElementCheck::kWaits) return wait(check.text);
      if (check.outcome == ElementCheck::kRefused) return refuse(check.text);
      return accept;
    }

    case MessageKind::kResult:
    case MessageKind::kGiveUp: {
      const auto k = Count(fields, "k", 1);
      if (!k) return refuse(QStringLiteral("an end without its k"));
      // The request is looked up in the sender's own stream, so only the requester can end it.
      const TableResult* result = Find(player, *k);
      if (!result) return wait(KeyOf("request", player, *k));
      // A give-up is allowed in every state but published. It is also the only way on after the
      // rules refused a request, since a result for that one is refused below.
      if (message.kind == MessageKind::kGiveUp) {
        if (result->state == TableResult::State::kPublished) {
          return refuse(QStringLiteral("a give-up of request %1 after its "
                                       "result")
                            .arg(*k));
        }
        if (!Names(fields.value("withheld"))) {
          return refuse(QStringLiteral("a give-up that names nobody"));
        }
        return accept;
      }
      if (result->state == TableResult::State::kVoid) {
        return refuse(QStringLiteral("a result of request %1 after its "
                                     "give-up")
                          .arg(*k));
      }
      if (FromHex(fields.value("request").toString(), kHashBytes) !=
          result->requestHash) {
        return refuse(QStringLiteral("a result of another request than "
                                     "request %1")
                          .arg(*k));
      }
      // Without all the elements there is nothing to compare the result with. The key is released
      // by Complete, and also by a give-up, after which the result is refused as void.
      if (result->state == TableResult::State::kWaiting) {
        return wait(KeyOf("complete", player, *k));
      }
      // The record must equal the one this ledger worked out from the same inputs; the requester's
      // own figure is never taken over.
      if (result->state == TableResult::State::kRefused ||
          fields.value("record") != result->record) {
        return refuse(QStringLiteral("the result of request %1 differs from "
                                     "what the rules give")
                          .arg(*k));
      }
      return accept;
    }
  }
  return refuse(QStringLiteral("a message of no known kind"));
}

// Needs every element in place: it is called when the last answer comes in, or at once for a
// request that asks nobody.
void TableLedger::Complete(TableResult& result) {
  // The order is fixed as the requester first, then the answerers as the request lists them. It
  // must not depend on who answered first, or devices would feed the random source differently and
  // get different records.
  QList<QByteArray> elements{result.elements.value(result.stream)};
  for (const QString& answerer : result.answerers) {
    elements << result.elements.value(answerer);
  }
  TableRandomSource random(elements, result.requestHash);
  auto played = rules_.Play(result.before, result.inputs, random);
  LedgerEvent event{LedgerEvent::Kind::kComplete};
  event.stream = result.stream;
  event.k = result.k;
  // Play gives either a reason as text or a record. A reason puts the request in kRefused and
  // queues a refusal in place of a kComplete event.
  if (const QString* refusal = std::get_if<QString>(&played)) {
    result.state = TableResult::State::kRefused;
    result.refusal = QStringLiteral("the rules refuse request %1: %2")
                         .arg(result.k)
                         .arg(*refusal);
    Refuse(QStringLiteral("vantor/%1/%2/%3/%4/request/%5")
               .arg(place_.table, result.stream, place_.sitting, place_.program)
               .arg(result.k),
           result.stream, result.refusal);
  } else {
    result.state = TableResult::State::kComplete;
    result.record = std::get<QJsonObject>(played);
    event.record = result.record;
    event.checked = result.Checked();
    events_.push_back(std::move(event));
  }
  // Released after either outcome, because a result that came early must now be compared and then
  // accepted or refused. The state has to be set before this call.
  Release(KeyOf("complete", result.stream, result.k));
}

// Changes the state for a message that Evaluate has accepted and relies on its checks: fields are
// read here without testing them again. In the branches that release others, the state and the
// event come first, so that released messages see the new state and their events follow in order.
void TableLedger::Apply(const TableMessage& message) {
  const QString& player = message.place.player;
  const QJsonObject& fields = message.fields;
  LedgerEvent event;
  event.player = player;
  switch (message.kind) {
    case MessageKind::kJoin: {
      Device& device = devices_[player];
      device.plays = fields.value("role").toString() == u"play";
      device.data = fields.value("data").toObject();
      event.kind = LedgerEvent::Kind::kJoined;
      event.plays = device.plays;
      events_.push_back(event);
      Release(Key("join", player));
      return;
    }
    case MessageKind::kLeave:
      devices_[player].left = true;
      event.kind = LedgerEvent::Kind::kLeft;
      events_.push_back(event);
      return;
    case MessageKind::kCommit: {
      const QString stream = fields.value("stream").toString();
      Commitment commitment;
      commitment.serial = fields.value("serial").toInteger();
      // The serial is copied out because the commitment is moved away before the key is built.
      const qint64 commitmentSerial = commitment.serial;
      commitment.first = fields.value("first").toInteger();
      commitment.length = fields.value("length").toInteger();
      // The tip starts the chain at index 0, and every later element must hash back to it.
      commitment.known[0] = FromHex(fields.value("tip").toString(), kHashBytes);
      commitments_[{player, stream}].push_back(std::move(commitment));
      event.kind = LedgerEvent::Kind::kCommitted;
      event.stream = stream;
      events_.push_back(event);
      // The first key lets in the next serial; the second has requests and answers looked at again
      // that lacked a commitment for their k.
      Release(Key("commit", player,
                  stream + u'/' + QString::number(commitmentSerial)));
      Release(Key("cover", player, stream));
      return;
    }
    case MessageKind::kRequest: {
      TableResult result;
      result.stream = player;
      result.k = fields.value("k").toInteger();
      result.inputs = fields.value("inputs").toObject();
      result.before = fields.value("before");
      // Names cannot come back empty-handed here, as Evaluate refuses a request whose list it
      // cannot read.
      result.answerers = *Names(fields.value("answerers"));
      result.requestHash = message.Hash();
      const QByteArray element =
          FromHex(fields.value("element").toString(), kHashBytes);
      result.elements.insert(player, element);
      RememberElement(player, player, result.k, element);
      // The reference stays good while Complete lets further requests into this stream, because
      // inserting into a std::map does not move its other entries.
      TableResult& stored = streams_[player][result.k] = std::move(result);
      event.kind = LedgerEvent::Kind::kRequested;
      event.stream = player;
      event.k = stored.k;
      event.names = stored.answerers;
      events_.push_back(event);
      // With nobody to wait for, the requester's element is the only one and the record can be
      // made at once.
      if (stored.answerers.isEmpty()) Complete(stored);
      Release(KeyOf("request", player, stored.k));
      return;
    }
    case MessageKind::kAnswer: {
      const QString stream = fields.value("stream").toString();
      const qint64 k = fields.value("k").toInteger();
      const QByteArray element =
          FromHex(fields.value("element").toString(), kHashBytes);
      // Remembered even if the request is already closed: the element has been shown, so it must
      // count as used from now on.
      RememberElement(player, stream, k, element);
      TableResult& result = streams_[stream][k];
      // Once the requester gave up, an element coming late is in the log
      // but makes nothing.
      if (result.state != TableResult::State::kWaiting) return;
      result.elements.insert(player, element);
      event.kind = LedgerEvent::Kind::kAnswered;
      event.stream = stream;
      event.k = k;
      events_.push_back(event);
      if (result.Missing().isEmpty()) Complete(result);
      return;
    }
    case MessageKind::kResult: {
      TableResult& result = streams_[player][fields.value("k").toInteger()];
      result.state = TableResult::State::kPublished;
      // Must come before the release below, since the next request is checked against this record
      // as its state before.
      lastRecord_[player] = result.record;
      event.kind = LedgerEvent::Kind::kPublished;
      event.stream = player;
      event.k = result.k;
      event.record = result.record;
      event.checked = result.Checked();
      events_.push_back(event);
      Release(KeyOf("final", player, result.k));
      return;
    }
    case MessageKind::kGiveUp: {
      TableResult& result = streams_[player][fields.value("k").toInteger()];
      result.state = TableResult::State::kVoid;
      result.withheld = *Names(fields.value("withheld"));
      event.kind = LedgerEvent::Kind::kVoid;
      event.stream = player;
      event.k = result.k;
      event.names = result.withheld;
      events_.push_back(event);
      // A result waiting for its elements is refused now.
      Release(KeyOf("complete", player, result.k));
      // The stream may go on after a give-up too. lastRecord_ is left as it was, so the next
      // request starts from the same state as this one did.
      Release(KeyOf("final", player, result.k));
      return;
    }
  }
}

// Tells only that a commitment reaches k, not that an element for k has been shown.
bool TableLedger::Covers(const QString& player, const QString& stream,
                         qint64 k) const {
  const auto chains = commitments_.find({player, stream});
  if (chains == commitments_.end()) return false;
  for (const Commitment& c : chains->second) {
    if (k >= c.first && k < c.first + c.length) return true;
  }
  return false;
}

qint64 TableLedger::CoveredUntil(const QString& player,
                                 const QString& stream) const {
  const auto chains = commitments_.find({player, stream});
  if (chains == commitments_.end() || chains->second.empty()) return 0;
  // Ranges come in rising order, so the last one ends highest: first 101 and length 100 give 201.
  // There may still be gaps between commitments below that.
  return chains->second.back().first + chains->second.back().length;
}

int TableLedger::CommitmentCount(const QString& player,
                                 const QString& stream) const {
  const auto chains = commitments_.find({player, stream});
  return chains == commitments_.end() ? 0 : int(chains->second.size());
}

std::vector<TableLedger::Committed> TableLedger::CommitmentsOf(
    const QString& player) const {
  std::vector<Committed> committed;
  // The map is sorted by player and then stream, so one player's entries lie together and the loop
  // can stop at the first other player.
  for (auto it = commitments_.lower_bound({player, QString()});
       it != commitments_.end() && it->first.first == player; ++it) {
    for (const Commitment& c : it->second) {
      committed.push_back(
          {it->first.second, c.serial, c.first, c.length, c.known.at(0)});
    }
  }
  return committed;
}

// Gives null for an unknown stream or k. The result is the ledger's own entry, not a copy, so it
// shows later changes of state.
const TableResult* TableLedger::Find(const QString& stream, qint64 k) const {
  const auto results = streams_.constFind(stream);
  if (results == streams_.cend()) return nullptr;
  const auto result = results->find(k);
  return result == results->end() ? nullptr : &result->second;
}

const std::map<qint64, TableResult>* TableLedger::Stream(
    const QString& stream) const {
  const auto results = streams_.constFind(stream);
  return results == streams_.cend() ? nullptr : &*results;
}

qint64 TableLedger::LastK(const QString& stream) const {
  const auto results = streams_.constFind(stream);
  // The map is sorted by k, so its last entry is the highest. Requests count here whatever became
  // of them, given up or refused by the rules included.
  return results == streams_.cend() || results->empty()
             ? 0
             : results->rbegin()->first;
}

QJsonValue TableLedger::LastRecord(const QString& stream) const {
  // The fallback is an explicit null, not undefined, so that it equals the null a first request
  // carries as its state before.
  return lastRecord_.value(stream, QJsonValue(QJsonValue::Null));
}

// False for a message that still waits, though its topic is already taken.
bool TableLedger::Holds(const QString& topic) const {
  return accepted_.contains(topic);
}

QStringList TableLedger::Waiting() const {
  QStringList waiting;
  // Takes the wait keys apart again. A commitment's key has its serial as a fourth part, which the
  // sentence leaves out.
  for (auto it = held_.cbegin(); it != held_.cend(); ++it) {
    const QStringList key = it.key().split(u'/');
    QString what;
    if (key[0] == u"join") {
      what = QStringLiteral("%1 to join").arg(key[1]);
    } else if (key[0] == u"commit" || key[0] == u"cover") {
      what = QStringLiteral("%1's commitment for %2's stream")
                 .arg(key[1], key.value(2));
    } else if (key[0] == u"request") {
      what = QStringLiteral("%1's request %2").arg(key[1], key.value(2));
    } else if (key[0] == u"final") {
      what = QStringLiteral("the end of %1's request %2")
                 .arg(key[1], key.value(2));
    } else {
      what = QStringLiteral("the elements of %1's request %2")
                 .arg(key[1], key.value(2));
    }
    waiting << QStringLiteral("%1 waits for %2").arg(it->topic, what);
  }
  // The hash gives its entries in no fixed order; sorting makes the list the same for the same
  // waiting messages.
  waiting.sort();
  return waiting;
}

QString TableLedger::Fingerprint() const {
  QCryptographicHash hash(QCryptographicHash::Sha256);
  hash.addData(QByteArrayLiteral("vantor table log"));
  // The set hands out the hashes sorted by their bytes, which is what takes the order of arrival
  // out of the code. Waiting and refused messages are not in it, so the code changes when a
  // waiting one is let in.
  for (const QByteArray& message : acceptedHashes_) hash.addData(message);
  const QString hex = ToHex(hash.result().left(10));
  QStringList groups;
  for (int i = 0; i < hex.size(); i += 4) groups << hex.mid(i, 4);
  return groups.join(u' ');
}

}  // namespace vantor
