#include "movement_ui/startup.h"

#include <QApplication>
#include <optional>
#include <string>
#include <utility>

#include "common/result.h"
#include "movement/movement_tables.h"
#include "ui_common/data_directory.h"
#include "ui_common/program_directory.h"

namespace vantor {

std::unique_ptr<FrmBattleMovement> OpenBattleMovement(
    const std::filesystem::path& data_directory, RandomSource& random,
    const MessageSink& show_message, HistorySaving saving) {
  Result<MovementTables> tables = LoadMovementTables(data_directory);
  if (!tables) {
    show_message(nullptr,
                 {QString::fromStdString(tables.error()),
                  QString::fromLatin1(kHelmplot), Message::Icon::kCritical});
    return nullptr;
  }
  constexpr const char* kTableFiles[] = {kOrdersFileName, kHexFileName};
  return std::make_unique<FrmBattleMovement>(
      std::move(tables).value(), random, show_message,
      DataFilePaths(data_directory, kTableFiles), LocalTimeOfDay,
      std::move(saving));
}

int RunHelmplot(const MessageSink& show_message) {
  const std::filesystem::path directory = DataDirectory(
      QString::fromLatin1(kHelmplot),
      {QString::fromLatin1(kOrdersFileName), QString::fromLatin1(kHexFileName)},
      [](const std::filesystem::path& folder) -> std::optional<std::string> {
        const Result<MovementTables> tables = LoadMovementTables(folder);
        if (tables) return std::nullopt;
        return tables.error();
      });
  const std::unique_ptr<FrmBattleMovement> window = OpenBattleMovement(
      directory, ProgramRandomSource(), show_message, ProgramHistorySaving());
  if (!window) return ExitAfterMessages(1);
  window->show();
  return QApplication::exec();
}

}  // namespace vantor
