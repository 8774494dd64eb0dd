// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "ui_common/browser_page.h"

#include <QGuiApplication>

namespace vantor {

bool InBrowserPage() {
  return QGuiApplication::platformName() == QLatin1String("wasm");
}

}  // namespace vantor
