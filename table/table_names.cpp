// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "table/table_names.h"

namespace vantor {

std::optional<QString> NameRefusal(const QString& name, const QString& what) {
  if (name.trimmed().isEmpty()) return what + QStringLiteral(" is empty.");
  for (const QChar c : name) {
    if (c == u'+' || c == u'#' || c == u'/' || c == u'$') {
      return what + QStringLiteral(" may not contain ") + c + u'.';
    }
    if (c.category() == QChar::Other_Control ||
        c.category() == QChar::Other_Format) {
      return what + QStringLiteral(" may not contain control characters.");
    }
  }
  // A topic level is at most a topic's 65535 bytes; a name this long is a
  // mistake long before that.
  if (name.toUtf8().size() > 64) {
    return what + QStringLiteral(" is longer than 64 bytes.");
  }
  return std::nullopt;
}

}  // namespace vantor
