// Broadside: deals the gunnery cards of the Vantor naval wargame.
#include <QApplication>

#include "gunnery_ui/startup.h"
#include "ui_common/application.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // Names, base font and icon before anything reads the settings store.
  vantor::ConfigureApplication(app, QString::fromLatin1(vantor::kBroadside));
  return vantor::RunBroadside();
}
