// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "ui_common/testing/headless_platform.h"

#include <QString>
#include <QtGlobal>

namespace vantor::testing {
namespace {

QtMessageHandler qt_messages = nullptr;

// The headless platform says for every window that it cannot pass a fixed
// size on or raise a window; nothing else is dropped.
void DropPlatformNotes(QtMsgType type, const QMessageLogContext& context,
                       const QString& text) {
  if (text.startsWith(QLatin1String("This plugin does not support"))) return;
  qt_messages(type, context, text);
}

}  // namespace

void UseHeadlessPlatform() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  qt_messages = qInstallMessageHandler(DropPlatformNotes);
}

}  // namespace vantor::testing
