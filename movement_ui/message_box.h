// The seam through which the results window and the program show their
// modal message boxes (text, title, one OK button).
//
// The program passes ShowModalMessageBox; tests pass a function that records
// what would have been shown, since a modal box would block a test that runs
// without a screen.
#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

namespace vantor {

using ShowMessageBox =
    std::function<void(QWidget* parent, QMessageBox::Icon icon,
                       const QString& title, const QString& text)>;

// Shows a modal QMessageBox with a single OK button and waits for it. On a
// headless platform ("offscreen", "minimal") it shows nothing and returns at
// once: callers that must leave a trace also write to standard error.
void ShowModalMessageBox(QWidget* parent, QMessageBox::Icon icon,
                         const QString& title, const QString& text);

}  // namespace vantor
