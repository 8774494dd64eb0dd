// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// JSON as a log holds it, for the records' tests: parsed from its text,
// written back as the log writes it (compact, keys in order), and one field
// changed.
#pragma once

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <string>

namespace vantor::testing {

inline QJsonObject Parsed(const std::string& json) {
  QJsonParseError error;
  const QJsonDocument document =
      QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << json;
  return document.object();
}

inline std::string Written(const QJsonObject& json) {
  return QJsonDocument(json).toJson(QJsonDocument::Compact).toStdString();
}

inline QJsonObject With(QJsonObject json, const char* key,
                        const QJsonValue& value) {
  json[QLatin1String(key)] = value;
  return json;
}

}  // namespace vantor::testing
