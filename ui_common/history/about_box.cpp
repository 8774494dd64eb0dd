#include "ui_common/history/about_box.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

namespace vantor {

QString ProgramVersion() { return QStringLiteral(VANTOR_VERSION); }

QString AboutText(const AboutInfo& info) {
  QStringList lines{info.program,
                    QStringLiteral("Version %1").arg(info.version),
                    QStringLiteral("Licence: MIT")};
  if (!info.data_files.isEmpty()) {
    lines.append(QString());
    lines.append(QStringLiteral("Data files in use:"));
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
  auto* box = new QMessageBox(QMessageBox::Information,
                              QStringLiteral("About %1").arg(info.program),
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
