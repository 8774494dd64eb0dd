// "About…": which program this is, its version and licence, and the full
// paths of the data files it loaded, for players who keep several sets of
// tables and need to see which one is in use, and of today's history file.
#pragma once

#include <QString>
#include <QStringList>

class QMessageBox;
class QWidget;

namespace vantor {

// The project's version, the same for both programs ("1.0.0").
QString ProgramVersion();

struct AboutInfo {
  QString program;            // "Broadside"
  QStringList data_files;     // as loaded; shown as absolute paths
  QString history_file = {};  // today's saved history; empty when none
  // False once saving stopped: the box then says "not saved" in place of
  // the file.
  bool history_saved = true;
  QString version = ProgramVersion();
};

// The box's text: name, version, licence, then one data file per line, then
// today's history file (or that it is not saved).
QString AboutText(const AboutInfo& info);

// Opens the box over `parent` ("About Broadside", one OK button) and
// returns at once: the box is modal to its window only, never blocks the
// caller, and deletes itself when closed.
QMessageBox* ShowAbout(QWidget* parent, const AboutInfo& info);

}  // namespace vantor
