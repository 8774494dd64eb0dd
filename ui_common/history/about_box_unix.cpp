// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The About box's notes on Linux (and any other Unix), where the programs come in the Debian
// package (packaging/): they run on the system's Qt, which Debian ships
// under the GNU LGPL version 3 among others, and every Debian package
// carries its licence texts and notices in its copyright file in
// /usr/share/doc/<package>/. VANTOR_DOC_PATH is where CMake has the
// package install its own. A copy run from its build folder has no such
// file: its licence texts are those of the source it was built from
// (VANTOR_SOURCE_DIR), and the box names the files that are there.
#include <QCoreApplication>
#include <QFileInfo>

#include "ui_common/history/about_box.h"

namespace vantor {
namespace {

// The licence files of the copy that runs: the package's copyright file
// for the installed programs, else the source's LICENSE and LICENSES.
QString OwnLicenceFiles() {
  const QString packaged = QStringLiteral(VANTOR_DOC_PATH "/copyright");
  const bool installed =
      QCoreApplication::applicationDirPath().startsWith(
          QStringLiteral(VANTOR_PACKAGE_PREFIX "/")) &&
      QFileInfo::exists(packaged);
  const QString source = QStringLiteral(VANTOR_SOURCE_DIR);
  if (!installed && QFileInfo::exists(source + QStringLiteral("/LICENSE"))) {
    return QStringLiteral("%1/LICENSE and %1/LICENSES").arg(source);
  }
  return packaged;
}

}  // namespace

QtLicenceNotes PlatformQtLicenceNotes() {
  return {QStringLiteral("the GNU LGPL version 3 (LGPL-3.0)"),
          {QStringLiteral("Licences and notices: %1; those of Qt and the "
                          "libraries it uses are in their own packages' "
                          "copyright files in /usr/share/doc/.")
               .arg(OwnLicenceFiles()),
           QStringLiteral("The source of Qt: Debian's qt6-base source package.")}};
}

}  // namespace vantor
