// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Showing a program's main window so that its first exposure paints it
// once, whole. Showing posts each widget a polish request and an update;
// an event loop hands those over before the window is exposed on a
// computer, but in a browser the page's next frame exposes the window
// first, and the updates then painted the whole window a second time,
// holding back the frame that shows the first painting.
#pragma once

#include "ui_common/internal/inside_ui_common.h"

class QWidget;

namespace vantor {

// Shows `window` and hands every event the showing posted over at once:
// the updates mark the window dirty before it is exposed, and its first
// exposure paints what they asked for.
void ShowMainWindow(QWidget& window);

}  // namespace vantor
