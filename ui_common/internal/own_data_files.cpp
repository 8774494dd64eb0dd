// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "ui_common/internal/own_data_files.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <system_error>
#include <utility>

namespace vantor {
namespace {

// The one place the player's set persists: Stored reads this group, Use replaces it and Forget
// removes it. The folder own_ is only a copy, which Restore writes anew from the group.
const QString kGroup = QStringLiteral("OwnDataFiles");

QString PathText(const std::filesystem::path& path) {
  return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

std::optional<QByteArray> ReadFile(const std::filesystem::path& path) {
  QFile file(PathText(path));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

}  // namespace

OwnDataFiles::OwnDataFiles(QString program, DataFileNames names,
                           std::filesystem::path shipped,
                           std::filesystem::path own, DataCheck check)
    : program_(std::move(program)),
      shipped_(std::move(shipped)),
      own_(std::move(own)),
      check_(std::move(check)) {
  for (const char* name : names) names_.append(QString::fromLatin1(name));
}

// All or nothing: one missing key gives nullopt, so a partial set never counts as the player's.
// The result runs parallel to names_, and WriteOut and Use index it that way.
std::optional<std::vector<QByteArray>> OwnDataFiles::Stored() const {
  QSettings settings;
  settings.beginGroup(kGroup);
  std::vector<QByteArray> files;
  for (const QString& name : names_) {
    const QVariant value = settings.value(name);
    // An empty file is stored as empty text, which is still a valid value, so only an absent key
    // ends up here.
    if (!value.isValid()) return std::nullopt;
    files.push_back(QByteArray::fromBase64(value.toString().toLatin1()));
  }
  return files;
}

// Needs one entry in files for each name, in the order of names_. The folder is emptied first, so
// nothing of an earlier set stays beside the new one.
void OwnDataFiles::WriteOut(const std::vector<QByteArray>& files) const {
  std::error_code ignored;
  std::filesystem::remove_all(own_, ignored);
  std::filesystem::create_directories(own_, ignored);
  for (qsizetype i = 0; i < names_.size(); ++i) {
    QFile file(PathText(own_ / names_[i].toStdString()));
    if (file.open(QIODevice::WriteOnly)) file.write(files[i]);
  }
}

std::filesystem::path OwnDataFiles::Restore() const {
  const std::optional<std::vector<QByteArray>> stored = Stored();
  if (!stored) return shipped_;
  WriteOut(*stored);
  return own_;
}

bool OwnDataFiles::InUse() const { return Stored().has_value(); }

bool OwnDataFiles::Use(const std::vector<DataFile>& picked,
                       const MessageSink& show_message) const {
  // Every name is checked before the folder or the store is touched, so one unknown file turns
  // down the whole pick.
  for (const DataFile& file : picked) {
    if (!names_.contains(file.name)) {
      show_message(
          nullptr,
          {QStringLiteral("%1 is not one of %2's data files (%3).")
               .arg(file.name, program_, names_.join(QStringLiteral(", "))),
           program_, Message::Icon::kCritical});
      return false;
    }
  }
  if (picked.empty()) return false;

  // The set as it would be: what was picked, the rest as it is now.
  const std::optional<std::vector<QByteArray>> stored = Stored();
  // For names A, B and C with only B picked, B comes from the pick, A and C from the stored set,
  // or from shipped_ when nothing is stored.
  std::vector<QByteArray> files;
  for (qsizetype i = 0; i < names_.size(); ++i) {
    std::optional<QByteArray> bytes;
    for (const DataFile& file : picked) {
      // When a name was picked twice, the last one counts.
      if (file.name == names_[i]) bytes = file.bytes;
    }
    if (!bytes && stored) bytes = (*stored)[static_cast<std::size_t>(i)];
    if (!bytes) bytes = ReadFile(shipped_ / names_[i].toStdString());
    // A file that cannot be read either goes in empty, which keeps files in step with names_ and
    // leaves the verdict to check_.
    files.push_back(bytes.value_or(QByteArray()));
  }

  // Checked where they will be loaded from, so the loader's message names
  // the files as it will name them in every later start.
  WriteOut(files);
  if (const std::optional<std::string> error = check_(own_)) {
    // The store is still unchanged here, so only the folder has to be put back.
    if (stored) {
      WriteOut(*stored);
    } else {
      std::error_code ignored;
      std::filesystem::remove_all(own_, ignored);
    }
    show_message(nullptr, {QString::fromStdString(*error), program_,
                           Message::Icon::kCritical});
    return false;
  }

  QSettings settings;
  // Removed before beginGroup, since inside the group the key would be taken relative to it.
  settings.remove(kGroup);
  settings.beginGroup(kGroup);
  for (qsizetype i = 0; i < names_.size(); ++i) {
    settings.setValue(
        names_[i],
        QString::fromLatin1(files[static_cast<std::size_t>(i)].toBase64()));
  }
  settings.endGroup();
  settings.sync();
  return true;
}

void OwnDataFiles::Forget() const {
  QSettings settings;
  settings.remove(kGroup);
  settings.sync();
  std::error_code ignored;
  std::filesystem::remove_all(own_, ignored);
}

}  // namespace vantor
