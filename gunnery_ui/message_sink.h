// The program's message boxes, behind a seam.
//
// Every message the program shows to the player (a refused gunnery factor, a
// second copy, a failed load) goes through a MessageSink, so window tests can
// record what would have been shown instead of blocking on a modal box.
// The program uses ReportMessage: the text on standard error, then a modal
// box with one OK button.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace vantor {

struct Message {
  enum class Icon { kNone, kCritical };

  QString text;
  QString title;
  Icon icon = Icon::kNone;

  bool operator==(const Message&) const = default;
};

// Shows message to the player; parent may be null.
using MessageSink = std::function<void(QWidget* parent, const Message&)>;

// A modal box with the message's text, title and icon and one OK button;
// returns when the player dismisses it.
void ShowMessageBox(QWidget* parent, const Message& message);

// Writes "title: text" and a line break to standard error.
void WriteMessageToStandardError(const Message& message);

// Whether the running platform can show a window a person can dismiss: not
// so on the headless "offscreen" and "minimal" platforms.
bool CanShowMessageBoxes();

// The program's sink: standard error always, so a player who started the
// program from a terminal (or a test) can read it; the box too, unless no one
// could ever dismiss it.
void ReportMessage(QWidget* parent, const Message& message);

}  // namespace vantor
