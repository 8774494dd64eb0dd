// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "ui_common/history/file_manager.h"

namespace vantor {

std::function<bool(const QUrl&)> FileManager() { return {}; }

}  // namespace vantor
