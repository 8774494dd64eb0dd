#include "ui_common/application.h"

#include <QApplication>
#include <QDirIterator>
#include <QFontDatabase>
#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <QtGlobal>

#include "data/icons/vantor.xpm"
#include "ui_common/display_session.h"
#include "ui_common/fonts.h"
#include "ui_common/message.h"
#include "ui_common/quit_when_shown.h"

namespace vantor {

QIcon ProgramIcon() {
  // Built in as an XPM, which Qt reads itself: reading a PNG goes through
  // the image reader, which first looks through every image plugin
  // installed, and then libpng, costing the start more than the icon.
  return QIcon(QPixmap::fromImage(QImage(vantor_xpm)));
}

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

int RunApplication(int argc, char* argv[], const QString& name,
                   const std::function<int()>& run) {
  // Only X11 and Wayland systems can lack a display; Windows and macOS
  // always have one.
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID) && \
    !defined(Q_OS_WASM)
  QStringList arguments;
  for (int i = 0; i < argc; ++i)
    arguments.append(QString::fromLocal8Bit(argv[i]));
  if (DisplayMissing(arguments, ProcessEnvironment)) {
    WriteMessageToStandardError({NoDisplayText(name), name});
    return kNoDisplayStatus;
  }
#endif
  QApplication app(argc, argv);
  // Names, base font and icon before anything reads the settings store.
  ConfigureApplication(app, name);
  QuitWhenShownIfAsked(app);
  return run();
}

}  // namespace vantor
