// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The programs' message boxes, behind a seam.
//
// Every message a program shows to the player (a refused input, a second
// copy, a failed load) goes through a MessageSink. The programs use
// ReportMessage; window tests pass a sink that records what would have been
// shown, since a modal box would block a test that runs without a screen.
#pragma once

#include <QString>
#include <functional>

class QMessageBox;
class QWidget;

namespace vantor {

struct Message {
  enum class Icon { kNone, kWarning, kCritical };

  QString text;
  QString title;
  Icon icon = Icon::kNone;

  bool operator==(const Message&) const = default;
};

// Shows message to the player; parent may be null.
using MessageSink = std::function<void(QWidget* parent, const Message&)>;

// A box with the message's text, title and icon and one OK button, modal to
// parent's window (to the whole program when parent is null). The text is
// shown as it is (a path is never read as markup) and can be selected and
// copied with the mouse. Returns at
// once, the box still open: in a browser nothing can wait inside a click for
// the next click, so no platform does. The box deletes itself once closed.
QMessageBox* ShowMessageBox(QWidget* parent, const Message& message);

// For a program that ends after a message: returns status at once when no
// message box is open, else runs the event loop until the last one is
// closed and then returns status.
int ExitAfterMessages(int status);

// Writes "title: text" and a line break to standard error, as one line: the
// text's own line breaks become blanks.
void WriteMessageToStandardError(const Message& message);

// Whether the running platform can show a window a person can dismiss: not
// so on the headless "offscreen" and "minimal" platforms, where a box would
// keep the program waiting for ever.
bool CanShowMessageBoxes();

// The programs' sink: standard error always, so a player who started the
// program from a terminal (or a test) can read it; the box too, unless no one
// could ever dismiss it.
void ReportMessage(QWidget* parent, const Message& message);

}  // namespace vantor
