// Helmplot: rolls the battle movement display results of the Vantor naval
// wargame. Reads its tables from its own directory.
#include <QApplication>

#include "movement_ui/startup.h"
#include "ui_common/application.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  vantor::ConfigureApplication(app, QString::fromLatin1(vantor::kHelmplot));
  return vantor::RunHelmplot();
}
