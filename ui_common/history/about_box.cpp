// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "ui_common/history/about_box.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QtGlobal>

namespace vantor {

// Builds the About text from the program's record, this platform's Qt licence notes and the paths
// in AboutInfo, and shows it in a message box. The text is put together once, when the box is
// made, so an open box does not follow later changes, such as saving that stops. Each optional
// section brings its own blank line and heading, so leaving one out leaves no gap.
QString AboutText(const AboutInfo& info) {
  const ProgramRecord& program = info.program;
  QStringList lines{
      QString::fromUtf8(program.display_name),
      QString::fromUtf8(program.summary),
      QStringLiteral("Version %1").arg(QString::fromUtf8(program.version)),
      QStringLiteral("Licence: %1").arg(QString::fromUtf8(program.licence)),
      QString::fromUtf8(program.copyright),
      QString()};
  const QtLicenceNotes qt = PlatformQtLicenceNotes();
  lines.append(QStringLiteral("Qt %1, used under %2.")
                   .arg(QString::fromLatin1(qVersion()), qt.licence));
  lines.append(qt.where);
  if (!info.data_files.isEmpty()) {
    lines.append(QString());
    lines.append(QStringLiteral("Data files in use:"));
    // A relative path is resolved against the working directory at this moment.
    for (const QString& file : info.data_files) {
      lines.append(
          QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()));
    }
  }
  if (!info.history_file.isEmpty()) {
    lines.append(QString());
    lines.append(QStringLiteral("Today's history file:"));
    lines.append(info.history_saved
                     ? QDir::toNativeSeparators(info.history_file)
                     : QStringLiteral("not saved"));
  }
  return lines.join(u'\n');
}

QMessageBox* ShowAbout(QWidget* parent, const AboutInfo& info) {
  // On the heap because open() returns while the box is still showing. WA_DeleteOnClose frees it
  // later, so the returned pointer dangles once the box has closed.
  auto* box =
      new QMessageBox(QMessageBox::Information,
                      QStringLiteral("About %1")
                          .arg(QString::fromUtf8(info.program.display_name)),
                      AboutText(info), QMessageBox::Ok, parent);
  box->setObjectName(QStringLiteral("frmAbout"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  // Paths are shown as they are (no rich text), and can be selected and
  // copied.
  box->setTextFormat(Qt::PlainText);
  box->setTextInteractionFlags(Qt::TextSelectableByMouse);
  box->open();
  return box;
}

}  // namespace vantor
