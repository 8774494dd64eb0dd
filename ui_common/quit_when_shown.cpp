// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "ui_common/quit_when_shown.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <QtGlobal>
#include <cstdlib>

namespace vantor {
namespace {

class QuitWhenShown : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose) {
      const auto* window = qobject_cast<const QWindow*>(watched);
      if (window != nullptr && window->isExposed()) {
        // After the expose is handled, so the window is drawn; at once,
        // without closing the windows, so nothing of the closing (a
        // placement stored, say) is timed or left behind.
        QTimer::singleShot(0, QCoreApplication::instance(),
                           [] { std::_Exit(0); });
        QCoreApplication::instance()->removeEventFilter(this);
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void QuitWhenShownIfAsked(QCoreApplication& app) {
  if (qEnvironmentVariableIsSet("VANTOR_QUIT_WHEN_SHOWN")) {
    app.installEventFilter(new QuitWhenShown(&app));
  }
}

}  // namespace vantor
