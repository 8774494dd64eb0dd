/*
 * Makes the base font and opens the results window, which the caller receives only if its tables
 * loaded; otherwise the error is reported and the caller gets null.
 */
#include "movement_ui/open_battle_movement.h"

#include <utility>

#include "movement/movement_tables.h"

namespace vantor {

QFont BaseFont() {
  QFont font;
  font.setFamilies({"Arial", "Liberation Sans"});
  font.setPointSize(8);
  return font;
}

std::unique_ptr<FrmBattleMovement> OpenBattleMovement(
    const std::filesystem::path& data_directory, RandomSource& random,
    ShowMessageBox show_message, std::ostream& errors) {
  auto window = std::make_unique<FrmBattleMovement>(
      [&data_directory] { return LoadMovementTables(data_directory); }, random,
      show_message);
  if (window->TablesLoaded()) return window;
  // Taken as a copy, since the window is destroyed before the error is reported.
  const std::string error = window->LoadError();
  window.reset();
  errors << error << '\n';
  show_message(nullptr, QMessageBox::Critical, QStringLiteral("Helmplot"),
               QString::fromStdString(error));
  return nullptr;
}

}  // namespace vantor
