// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// In a browser the program's own folder holds the shipped samples, which
// come with the page each time it opens: the player's own files, kept in
// the browser's storage, are written out into a folder of their own and
// loaded from there, and the page is told which set serves.
#include <memory>
#include <utility>

#include "ui_common/browser/page_bindings.h"
#include "ui_common/internal/data_folder.h"
#include "ui_common/internal/own_data_files.h"

namespace vantor {
namespace {

std::unique_ptr<OwnDataFiles>& PageOwn() {
  static std::unique_ptr<OwnDataFiles> own;
  return own;
}

}  // namespace

OwnDataFiles* PageOwnDataFiles() { return PageOwn().get(); }

std::filesystem::path DataFolder(const QString& program, DataFileNames names,
                                 DataCheck check) {
  std::unique_ptr<OwnDataFiles>& own = PageOwn();
  own = std::make_unique<OwnDataFiles>(program, names, ProgramDirectory(),
                                       std::filesystem::path("/own-data"),
                                       std::move(check));
  std::filesystem::path folder = own->Restore();
  ShowDataFilesOnPage(own->InUse());
  return folder;
}

}  // namespace vantor
