#include "ui_common/internal/application.h"

#include <QApplication>
#include <QDirIterator>
#include <QFontDatabase>
#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <QtGlobal>

#include "data/icons/vantor.xpm"
#include "ui_common/fonts.h"
#include "ui_common/internal/display_session.h"
#include "ui_common/quit_when_shown.h"
#include "ui_common/message.h"

namespace vantor {

QIcon ProgramIcon() {
  // Built in as an XPM (data/icons/vantor.xpm), an image format QImage
  // reads from memory by itself, with no image plugin to load at start.
  return QIcon(QPixmap::fromImage(QImage(vantor_xpm)));
}

void AddEmbeddedFonts() {
  QDirIterator fonts(QStringLiteral(":/vantor/fonts"),
                     {QStringLiteral("*.ttf")}, QDir::Files);
  while (fonts.hasNext()) QFontDatabase::addApplicationFont(fonts.next());
}

void ConfigureApplication(QApplication& app, const QString& name) {
  QCoreApplication::setOrganizationName(QStringLiteral(VANTOR_ORGANISATION));
  QCoreApplication::setApplicationName(name);
  AddEmbeddedFonts();
  QApplication::setFont(BaseFont());
  app.setWindowIcon(ProgramIcon());
}

int RunApplication(int argc, char* argv[], const QString& name,
                   const std::function<int()>& run) {
  // Only X11 and Wayland systems can lack a display (CMake says which
  // these are); Windows, macOS and a browser always have one.
  if (VANTOR_DISPLAY_CAN_BE_MISSING) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
      arguments.append(QString::fromLocal8Bit(argv[i]));
    if (DisplayMissing(arguments, ProcessEnvironment)) {
      WriteMessageToStandardError({NoDisplayText(name), name});
      return kNoDisplayStatus;
    }
  }
  QApplication app(argc, argv);
  // Names, base font and icon before anything reads the settings store.
  ConfigureApplication(app, name);
  QuitWhenShownIfAsked(app);
  return run();
}

}  // namespace vantor
