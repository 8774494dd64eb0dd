// Setting up either program's QApplication: its names, base font and icon.
#pragma once

#include <QIcon>
#include <QString>

class QApplication;

namespace vantor {

// The program icon both windows carry (a 32 x 32 picture).
QIcon ProgramIcon();

// Adds the fonts built into the program (under ":/vantor/fonts"), if any:
// a browser offers a program none of the computer's fonts, so the web build
// carries the Liberation faces the windows ask for.
void AddEmbeddedFonts();

// Organisation "Vantor" and the application name (which address the
// settings store, so call this before the first QSettings), the embedded
// fonts, the 8-point
// Arial-metric base font and the program icon.
void ConfigureApplication(QApplication& app, const QString& name);

}  // namespace vantor
