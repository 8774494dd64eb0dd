// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Setting up either program's QApplication from the program's record: its
// names, version and desktop entry, base font and icon; its command line;
// and starting a program, which first makes sure a window can be shown.
#pragma once

#include "ui_common/internal/inside_ui_common.h"

#include <QIcon>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>

#include "ui_common/program_record.h"

class QApplication;
class QCommandLineParser;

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

// Tells Qt who the program is, from its record: organisation "Vantor" and
// the application name (which address the settings store, so call this
// before the first QSettings), the version (--version) and the desktop
// entry's name (the app ID a Wayland desktop ties the window to its
// launcher by; on X11 the application name is the class of the window's
// WM_CLASS, which the entry's StartupWMClass names). The display name is
// left unset: Qt would add it to every window's title. Needs no
// application object yet.
void IdentifyApplication(const ProgramRecord& program);

// Organisation "Vantor" and the application name (which address the
// settings store, so call this before the first QSettings), the fonts in
// the program's own fonts folder, the 8-point Arial-metric base font and
// the program icon.
void ConfigureApplication(QApplication& app, const QString& name);

// What a program's command line asks for before anything starts.
enum class CommandLineRequest { kRun, kHelp, kVersion };

// Sets `parser` up with the program's options, --help (-h) and --version
// (-v), and its summary, and reads `arguments` (argv, the program first)
// for them. Qt's own options (-platform NAME, -style NAME, ...) are Qt's to
// take out of argv once the application is made: until then anything else
// is left alone (a word after a single dash is one option, so -reverse is
// never -r -e -v ...).
CommandLineRequest ReadCommandLine(QCommandLineParser& parser,
                                   const QStringList& arguments,
                                   const ProgramRecord& program);

// What is wrong with the arguments left once Qt took its own
// (QCoreApplication::arguments(), the program first): an unknown option,
// or an argument, which no program takes. Empty when none is left.
QString UnexpectedArgumentsText(const QStringList& arguments,
                                const ProgramRecord& program);

// The exit status of a program started where no window can be shown.
inline constexpr int kNoDisplayStatus = 1;

// The exit status of a program started with an argument it does not take.
inline constexpr int kUnexpectedArgumentStatus = 1;

// Either program's main: identifies the program (IdentifyApplication);
// answers --help or --version on standard output (a box on Windows, where
// a program started from Explorer has no console) and ends, status 0;
// when no display can be found (display_session.h), writes NoDisplayText
// to standard error and returns kNoDisplayStatus without asking Qt for a
// display; otherwise makes the QApplication (on a Wayland session letting
// Qt try Wayland, then X11, where the player chose no platform:
// PlatformsToTry), and when no platform Qt tries can open a display,
// writes NoDisplayOpenedText and ends with kNoDisplayStatus, never Qt's
// abort; sets it up with
// ConfigureApplication, refuses in a message (ReportMessage) any argument
// left once Qt took its own, with kUnexpectedArgumentStatus, and ends with
// what `run` returns (ending early when asked to,
// ui_common/quit_when_shown.h). Once `run` has returned, the process ends
// at once, without taking Qt down, unless the program owns the clipboard
// (a copy the player made, which the desktop's clipboard manager takes
// over as Qt is taken down): then it returns.
int RunApplication(int argc, char* argv[], const ProgramRecord& program,
                   const std::function<int()>& run);

}  // namespace vantor
