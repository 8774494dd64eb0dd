// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// A player's own data files in place of the shipped samples, for a program
// that cannot be handed a folder of its own: in a browser the program's
// folder is in memory and comes from the page each time it opens.
//
// The files are kept in the settings store (group "OwnDataFiles", one key per
// file name, the bytes as base64 text, since a browser's store holds text
// only), so they outlive the page. At start they are written out into a
// folder and the program loads its tables from there exactly as it loads the
// shipped ones. The store only ever holds a complete set that the program's
// own loader accepted.
#pragma once

#include "ui_common/internal/inside_ui_common.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui_common/data_files.h"
#include "ui_common/message.h"

namespace vantor {

// One file as the player picked it: its name without any folder, its bytes.
struct DataFile {
  QString name;
  QByteArray bytes;
};

class OwnDataFiles {
 public:
  // program names the messages' title; names are the program's data files;
  // shipped is the folder of the samples; own is the folder the stored files
  // are written to (made and replaced here).
  OwnDataFiles(QString program, DataFileNames names,
               std::filesystem::path shipped, std::filesystem::path own,
               DataCheck check);

  // The folder to load the tables from: own, written out from the store,
  // when the store holds the player's files; else shipped.
  std::filesystem::path Restore() const;

  // Whether the store holds the player's files.
  bool InUse() const;

  // The picked files (some or all of the program's files; the others stay as
  // they are now) are checked with the program's loader. When it accepts
  // them the whole set is stored and true returned: the tables serve from
  // the next start. Otherwise the loader's message (or, for a file that is
  // not one of the program's, a message naming it) goes to show_message and
  // nothing changes.
  bool Use(const std::vector<DataFile>& picked,
           const MessageSink& show_message) const;

  // Forgets the player's files: the shipped samples serve from the next
  // start.
  void Forget() const;

 private:
  // The stored bytes of every data file, or nothing unless all are there.
  std::optional<std::vector<QByteArray>> Stored() const;
  void WriteOut(const std::vector<QByteArray>& files) const;

  QString program_;
  QStringList names_;
  std::filesystem::path shipped_;
  std::filesystem::path own_;
  DataCheck check_;
};

// The player's own files of the page's one program: made by DataFolder
// (browser/data_folder_wasm.cpp) as the program starts, null before; the page's
// bindings (page_bindings_wasm.cpp) hand them the files the player picks.
OwnDataFiles* PageOwnDataFiles();

}  // namespace vantor
