#include "ui_common/application.h"

#include <QApplication>

#include "ui_common/fonts.h"

namespace vantor {

QIcon ProgramIcon() { return QIcon(QStringLiteral(":/vantor.png")); }

void ConfigureApplication(QApplication& app, const QString& name) {
  QCoreApplication::setOrganizationName(QStringLiteral("Vantor"));
  QCoreApplication::setApplicationName(name);
  QApplication::setFont(BaseFont());
  app.setWindowIcon(ProgramIcon());
}

}  // namespace vantor
