#include "ui_common/history/file_manager.h"

namespace vantor {

std::function<bool(const QUrl&)> FileManager() { return {}; }

}  // namespace vantor
