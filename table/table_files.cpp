// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "table/table_files.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QSaveFile>
#include <algorithm>
#include <numeric>

#include "table/hash_chain.h"

namespace vantor {

std::variant<QList<LoggedMessage>, QString> ReadTableLog(const QString& path) {
  QFile file(path);
  if (!file.exists()) return QList<LoggedMessage>{};
  if (!file.open(QIODevice::ReadOnly)) {
    return QStringLiteral("Cannot read the table's log %1: %2")
        .arg(path, file.errorString());
  }
  QList<LoggedMessage> messages;
  int line = 0;
  while (!file.atEnd()) {
    const QByteArray text = file.readLine().trimmed();
    ++line;
    if (text.isEmpty()) continue;
    const QJsonDocument document = QJsonDocument::fromJson(text);
    const QJsonObject object = document.object();
    if (!object.value("topic").isString() ||
        !object.value("payload").isString()) {
      // A line cut short by a device killed while writing it can only be
      // the last; anywhere else the file was damaged.
      if (file.atEnd()) break;
      return QStringLiteral("The table's log %1 is damaged at line %2")
          .arg(path)
          .arg(line);
    }
    messages.append({object.value("topic").toString(),
                     object.value("payload").toString().toUtf8()});
  }
  return messages;
}

std::optional<QString> AppendToTableLog(const QString& path,
                                        const LoggedMessage& message) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
    return QStringLiteral("Cannot write the table's log %1: %2")
        .arg(path, file.errorString());
  }
  return AppendToTableLog(file, message);
}

std::optional<QString> AppendToTableLog(QFile& log,
                                        const LoggedMessage& message) {
  QJsonObject object;
  object.insert("topic", message.topic);
  object.insert("payload", QString::fromUtf8(message.payload));
  const QByteArray line =
      QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
  // Flushed to the system at once: a device killed after this line still
  // has it, and only then may the message go out.
  if (log.write(line) != line.size() || !log.flush()) {
    return QStringLiteral("Cannot write the table's log %1: %2")
        .arg(log.fileName(), log.errorString());
  }
  return std::nullopt;
}

std::variant<DeviceSecrets, QString> ReadDeviceSecrets(const QString& path) {
  QFile file(path);
  if (!file.exists()) return DeviceSecrets{};
  if (!file.open(QIODevice::ReadOnly)) {
    return QStringLiteral("Cannot read the table's secrets %1: %2")
        .arg(path, file.errorString());
  }
  const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
  DeviceSecrets secrets;
  // A file of an earlier version kept each chain's seed and no master; its
  // chains belong to sittings made by that version, and a new master
  // replaces it.
  if (!object.contains("master")) return secrets;
  secrets.master = FromHex(object.value("master").toString(), kHashBytes);
  if (secrets.master.isEmpty()) {
    return QStringLiteral("The table's secrets %1 are damaged").arg(path);
  }
  return secrets;
}

std::optional<QString> WriteDeviceSecrets(const QString& path,
                                          const DeviceSecrets& secrets) {
  const QJsonObject object{{"master", ToHex(secrets.master)}};
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(QJsonDocument(object).toJson()) < 0 || !file.commit()) {
    return QStringLiteral("Cannot write the table's secrets %1: %2")
        .arg(path, file.errorString());
  }
  // Only this user may read what would let them see every result coming.
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  return std::nullopt;
}

std::variant<DeviceSecrets, QString> PrepareDeviceSecrets(const QString& path) {
  auto secrets = ReadDeviceSecrets(path);
  DeviceSecrets* read = std::get_if<DeviceSecrets>(&secrets);
  if (read && read->master.isEmpty()) {
    read->master = HashChain::NewSeed();
    if (auto error = WriteDeviceSecrets(path, *read)) return *error;
  }
  return secrets;
}

QByteArray ChainSeed(const QByteArray& master, const MessagePlace& place,
                     const QString& stream, qint64 serial, qint64 first,
                     int length) {
  // HMAC-SHA256 under the master, over every field that tells one
  // commitment from another, each ended by a zero byte (none holds one).
  QByteArray label = QByteArrayLiteral("vantor chain seed");
  for (const QString& field :
       {place.table, place.sitting, place.player, place.program, stream,
        QString::number(serial), QString::number(first),
        QString::number(length)}) {
    label += '\0' + field.toUtf8();
  }
  return QMessageAuthenticationCode::hash(label, master,
                                          QCryptographicHash::Sha256);
}

std::vector<qsizetype> ReplayOrder(std::span<const LoggedMessage> messages) {
  std::vector<ReplayPlace> places;
  places.reserve(messages.size());
  for (const LoggedMessage& message : messages) {
    places.push_back(ReplayPlaceOf(message.topic));
  }
  std::vector<qsizetype> order(messages.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
    return places[a] < places[b];
  });
  return order;
}

}  // namespace vantor
