// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// "About…": which program this is, from its record (its name, what it
// does, its version, licence and copyright), the Qt it runs on with that
// Qt's licence in this build and where the licence texts, the third-party
// notices and the source are on this platform, as KDE's About dialog tells
// its libraries and licences; then the full paths of the data files it
// loaded, for players who keep several sets of tables and need to see
// which one is in use, and of today's history file.
#pragma once

#include <QString>
#include <QStringList>

#include "ui_common/program_record.h"

class QMessageBox;
class QWidget;

namespace vantor {

struct AboutInfo {
  ProgramRecord program;
  QStringList data_files;     // as loaded; shown as absolute paths
  QString history_file = {};  // today's saved history; empty when none
  // False once saving stopped: the box then says "not saved" in place of
  // the file.
  bool history_saved = true;
};

// What this build owes for the Qt it carries or runs on, and where the
// player finds what that asks to be told. Each platform's is in a file of
// its own, picked by CMake: about_box_unix.cpp (the Debian package and
// any other Linux build), about_box_win.cpp (the Windows downloads),
// about_box_wasm.cpp (the browser pages).
struct QtLicenceNotes {
  // The licence Qt is used under here, as a player reads it and as SPDX
  // names it ("the GNU LGPL version 3 (LGPL-3.0)").
  QString licence;
  // Where the licence texts, the third-party notices and the source are.
  QStringList where;
};
QtLicenceNotes PlatformQtLicenceNotes();

// The box's text: name, summary, version, licence and copyright; the Qt
// version it runs on (qVersion()), its licence and the notes' lines; then
// one data file per line, then today's history file (or that it is not
// saved).
QString AboutText(const AboutInfo& info);

// Opens the box over `parent` ("About Broadside", one OK button) and
// returns at once: the box is modal to its window only, never blocks the
// caller, and deletes itself when closed.
QMessageBox* ShowAbout(QWidget* parent, const AboutInfo& info);

}  // namespace vantor
