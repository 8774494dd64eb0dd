// The main of every window test suite: one QApplication for all its tests,
// set up as the programs set themselves up (names, base font, icon), on the
// headless platform unless another is asked for, with a settings store of
// its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "ui_common/application.h"

namespace {

QtMessageHandler qt_messages = nullptr;

// The headless platform cannot pass a fixed size on to a window manager and
// says so for every window; nothing else is dropped.
void DropSizeHintNotes(QtMsgType type, const QMessageLogContext& context,
                       const QString& text) {
  if (text.contains(QLatin1String("does not support propagateSizeHints"))) {
    return;
  }
  qt_messages(type, context, text);
}

}  // namespace

int main(int argc, char* argv[]) {
  qt_messages = qInstallMessageHandler(DropSizeHintNotes);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // Never the player's settings: before the first QSettings, redirect the
  // store to a directory that lives as long as this process.
  QStandardPaths::setTestModeEnabled(true);
  QTemporaryDir settings_directory;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                     settings_directory.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                     settings_directory.path());

  QApplication app(argc, argv);
  // Named after the suite's executable, as QApplication names it.
  vantor::ConfigureApplication(app, QCoreApplication::applicationName());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
