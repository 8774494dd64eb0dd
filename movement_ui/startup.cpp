#include "movement_ui/startup.h"

#include <QApplication>
#include <utility>

#include "common/result.h"
#include "movement/movement_tables.h"
#include "ui_common/program_directory.h"

namespace vantor {

std::unique_ptr<FrmBattleMovement> OpenBattleMovement(
    const std::filesystem::path& data_directory, RandomSource& random,
    const MessageSink& show_message) {
  Result<MovementTables> tables = LoadMovementTables(data_directory);
  if (!tables) {
    show_message(nullptr, {QString::fromStdString(tables.error()),
                           QString::fromLatin1(kHelmplot),
                           Message::Icon::kCritical});
    return nullptr;
  }
  constexpr const char* kTableFiles[] = {kOrdersFileName, kHexFileName};
  return std::make_unique<FrmBattleMovement>(
      std::move(tables).value(), random, show_message,
      DataFilePaths(data_directory, kTableFiles));
}

int RunHelmplot(const MessageSink& show_message) {
  const std::unique_ptr<FrmBattleMovement> window = OpenBattleMovement(
      ProgramDirectory(), ProgramRandomSource(), show_message);
  if (!window) return 1;
  window->show();
  return QApplication::exec();
}

}  // namespace vantor
