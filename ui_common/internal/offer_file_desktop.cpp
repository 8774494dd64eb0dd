// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include <QtWidgets/qtwidgetsglobal.h>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "ui_common/window_context.h"

#if QT_CONFIG(filedialog)
#include <QFileDialog>
#endif

namespace vantor {
namespace {

// The first of "name", "name (2)", ... not taken in folder: a copy never
// overwrites one the player kept before.
QString FreePath(const QDir& folder, const QString& name) {
  const QFileInfo file(name);
  const QString base = file.completeBaseName();
  const QString suffix =
      file.suffix().isEmpty() ? QString() : u'.' + file.suffix();
  QString path = folder.filePath(name);
  for (int copy = 2; QFileInfo::exists(path) && copy < 1000; ++copy) {
    path = folder.filePath(
        QStringLiteral("%1 (%2)%3").arg(base, QString::number(copy), suffix));
  }
  return path;
}

// Where no dialog can ask: the copy goes to the user's downloads folder, as
// a browser would put it.
[[maybe_unused]] std::optional<QString> KeepInDownloads(const QByteArray& bytes,
                                                        const QString& name) {
  const QDir folder(
      QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
  const QString path = FreePath(folder, name);
  QSaveFile copy(path);
  if (!folder.mkpath(QStringLiteral(".")) || !copy.open(QIODevice::WriteOnly) ||
      copy.write(bytes) != bytes.size() || !copy.commit()) {
    return QStringLiteral("%1 cannot be written: %2")
        .arg(QDir::toNativeSeparators(path), copy.errorString());
  }
  return QStringLiteral("A copy is in %1.").arg(QDir::toNativeSeparators(path));
}

}  // namespace

std::optional<QString> OfferFileToPlayer(const QByteArray& bytes,
                                         const QString& name) {
#if QT_CONFIG(filedialog)
  // Not modal: the dialog writes the file itself once the player chose.
  QFileDialog::saveFileContent(bytes, name);
  return std::nullopt;
#else
  return KeepInDownloads(bytes, name);
#endif
}

}  // namespace vantor
