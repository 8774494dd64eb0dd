// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "ui_common/internal/pad_key.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <optional>
#include <utility>

namespace vantor {
namespace {

// The key code and the text a keyboard sends for the pad's key.
std::optional<std::pair<Qt::Key, QString>> KeyOf(const QString& key) {
  if (key.size() == 1) {
    const QChar c = key.front();
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
      return std::pair{static_cast<Qt::Key>(Qt::Key_0 + (c.unicode() - '0')),
                       key};
    }
    if (c == QLatin1Char('.')) return std::pair{Qt::Key_Period, key};
    if (c == QLatin1Char('-')) return std::pair{Qt::Key_Minus, key};
  }
  if (key == QLatin1String("Backspace")) {
    return std::pair{Qt::Key_Backspace, QString()};
  }
  if (key == QLatin1String("Enter")) {
    return std::pair{Qt::Key_Return, QStringLiteral("\r")};
  }
  return std::nullopt;
}

}  // namespace

bool TypePadKey(const QString& key) {
  const std::optional<std::pair<Qt::Key, QString>> typed = KeyOf(key);
  auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  if (!typed || box == nullptr) return false;
  // Through the application, as a keyboard's key arrives: an Enter the box
  // leaves unhandled goes on to the window around it.
  QKeyEvent press(QEvent::KeyPress, typed->first, Qt::NoModifier,
                  typed->second);
  QApplication::sendEvent(box, &press);
  QKeyEvent release(QEvent::KeyRelease, typed->first, Qt::NoModifier,
                    typed->second);
  QApplication::sendEvent(box, &release);
  return true;
}

}  // namespace vantor
