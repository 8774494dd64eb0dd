#include "ui_common/internal/application.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <QtGlobal>

#include "data/icons/vantor.xpm"
#include "ui_common/fonts.h"
#include "ui_common/internal/data_folder.h"
#include "ui_common/internal/display_session.h"
#include "ui_common/quit_when_shown.h"
#include "ui_common/message.h"

namespace vantor {

QIcon ProgramIcon() {
  // Built in as an XPM (data/icons/vantor.xpm), an image format QImage
  // reads from memory by itself, with no image plugin to load at start.
  return QIcon(QPixmap::fromImage(QImage(vantor_xpm)));
}

QStringList AddProgramFonts(const std::filesystem::path& folder) {
  const QDir fonts(QFile::decodeName(QByteArray::fromStdString(folder.string())));
  QStringList families;
  for (const QString& file :
       fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name)) {
    const int id = QFontDatabase::addApplicationFont(fonts.filePath(file));
    if (id >= 0) families << QFontDatabase::applicationFontFamilies(id);
  }
  families.sort();
  families.removeDuplicates();
  return families;
}

void ConfigureApplication(QApplication& app, const QString& name) {
  QCoreApplication::setOrganizationName(QStringLiteral(VANTOR_ORGANISATION));
  QCoreApplication::setApplicationName(name);
  AddProgramFonts(ProgramDirectory() / VANTOR_FONTS_FOLDER);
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
