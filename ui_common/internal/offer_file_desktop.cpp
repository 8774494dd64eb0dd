// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include <QtWidgets/qtwidgetsglobal.h>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "ui_common/internal/offer_file.h"
#include "ui_common/window_context.h"

#if QT_CONFIG(filedialog)
#include <QFileDialog>
#endif

namespace vantor {
namespace {

// The first of "name", "name (2)", ... not taken in folder.
QString FreePath(const QDir& folder, const QString& name) {
  const QFileInfo file(name);
  const QString base = file.completeBaseName();
  // The dot travels with the suffix, so a name without one gets no stray dot. "table.tar.gz"
  // splits into "table.tar" and ".gz", and its second copy is "table.tar (2).gz".
  const QString suffix =
      file.suffix().isEmpty() ? QString() : u'.' + file.suffix();
  QString path = folder.filePath(name);
  for (int copy = 2; QFileInfo::exists(path) && copy < 1000; ++copy) {
    path = folder.filePath(
        QStringLiteral("%1 (%2)%3").arg(base, QString::number(copy), suffix));
  }
  return path;
}

}  // namespace

std::optional<QString> KeepCopyIn(const QString& folder,
                                  const QByteArray& bytes,
                                  const QString& name) {
  const QDir into(folder);
  // The folder may not exist yet; then no name is taken and the plain one is used.
  const QString path = FreePath(into, name);
  QSaveFile copy(path);
  // The order matters: QSaveFile writes to a temporary file beside the target, so the folder must
  // exist before open, and only commit puts the finished file under its name. A failed or short
  // write ends here without a commit, leaving no partial copy at path.
  if (!into.mkpath(QStringLiteral(".")) || !copy.open(QIODevice::WriteOnly) ||
      copy.write(bytes) != bytes.size() || !copy.commit()) {
    return QStringLiteral("%1 cannot be written: %2")
        .arg(QDir::toNativeSeparators(path), copy.errorString());
  }
  return QStringLiteral("A copy is in %1.").arg(QDir::toNativeSeparators(path));
}

std::optional<QString> OfferFileToPlayer(const QByteArray& bytes,
                                         const QString& name) {
#if QT_CONFIG(filedialog)
  // Not modal: the dialog writes the file itself once the player chose.
  QFileDialog::saveFileContent(bytes, name);
  // The player has yet to choose, so there is no outcome to tell.
  return std::nullopt;
#else
  return KeepCopyIn(
      QStandardPaths::writableLocation(QStandardPaths::DownloadLocation), bytes,
      name);
#endif
}

}  // namespace vantor
