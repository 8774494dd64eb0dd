// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "ui_common/internal/show_main_window.h"

#include <QCoreApplication>
#include <QWidget>

namespace vantor {

void ShowMainWindow(QWidget& window) {
  window.show();
  // Before the window is exposed, Qt keeps an update as a dirty region and
  // paints nothing; the exposure then paints it with the rest.
  QCoreApplication::sendPostedEvents();
}

}  // namespace vantor
