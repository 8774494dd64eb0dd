#include "ui_common/application.h"

#include <QApplication>
#include <QDirIterator>
#include <QFontDatabase>

#include "ui_common/fonts.h"

namespace vantor {

QIcon ProgramIcon() { return QIcon(QStringLiteral(":/vantor.png")); }

void AddEmbeddedFonts() {
  QDirIterator fonts(QStringLiteral(":/vantor/fonts"),
                     {QStringLiteral("*.ttf")}, QDir::Files);
  while (fonts.hasNext()) QFontDatabase::addApplicationFont(fonts.next());
}

void ConfigureApplication(QApplication& app, const QString& name) {
  QCoreApplication::setOrganizationName(QStringLiteral("Vantor"));
  QCoreApplication::setApplicationName(name);
  AddEmbeddedFonts();
  QApplication::setFont(BaseFont());
  app.setWindowIcon(ProgramIcon());
}

}  // namespace vantor
