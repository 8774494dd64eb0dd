// Helmplot: rolls the battle movement display results of the Vantor naval
// wargame. Reads its tables from its own directory.

#include <QApplication>
#include <QFile>
#include <iostream>

#include "common/random_source.h"
#include "movement_ui/message_box.h"
#include "movement_ui/open_battle_movement.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Helmplot"));
  QApplication::setFont(vantor::BaseFont());
  const std::filesystem::path data_directory(
      QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
  auto window =
      vantor::OpenBattleMovement(data_directory, vantor::ProgramRandomSource(),
                                 vantor::ShowModalMessageBox, std::cerr);
  if (!window) return 1;
  window->show();
  return app.exec();
}
