// Setting up either program's QApplication: its names, base font and icon;
// and starting a program, which first makes sure a window can be shown.
#pragma once

#include "ui_common/internal/inside_ui_common.h"

#include <QIcon>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>

class QApplication;

namespace vantor {

// The program icon both windows carry (a 32 x 32 picture).
QIcon ProgramIcon();

// Adds every TrueType font (*.ttf) in `folder`, if there is such a folder,
// and returns the families they brought, sorted. A browser offers a program
// none of the computer's fonts: the pages' module carries the Liberation
// faces the windows ask for as files of their own, in the folder
// VANTOR_FONTS_FOLDER beside the program (web/CMakeLists.txt). A file that
// is no font adds nothing.
QStringList AddProgramFonts(const std::filesystem::path& folder);

// Organisation "Vantor" and the application name (which address the
// settings store, so call this before the first QSettings), the fonts in
// the program's own fonts folder, the 8-point Arial-metric base font and
// the program icon.
void ConfigureApplication(QApplication& app, const QString& name);

// The exit status of a program started where no window can be shown.
inline constexpr int kNoDisplayStatus = 1;

// Either program's main: when no display can be found (display_session.h),
// writes NoDisplayText to standard error and returns kNoDisplayStatus
// without asking Qt for a display; otherwise makes the QApplication, sets
// it up with ConfigureApplication(name) and returns what `run` returns
// (ending early when asked to, ui_common/quit_when_shown.h).
int RunApplication(int argc, char* argv[], const QString& name,
                   const std::function<int()>& run);

}  // namespace vantor
