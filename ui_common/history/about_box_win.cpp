// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The About box's notes in the Windows downloads (packaging/windows/): Qt
// is built into each program, under the GNU LGPL version 3, and the zip
// and the installer put the licence texts, the notices of the third-party
// code in that Qt and README.txt, which tells where the source is, beside
// the programs.
#include <QCoreApplication>
#include <QDir>

#include "ui_common/history/about_box.h"

namespace vantor {

QtLicenceNotes PlatformQtLicenceNotes() {
  return {
      QStringLiteral("the GNU LGPL version 3 (LGPL-3.0), built into the "
                     "program"),
      {QStringLiteral("The licence texts (LICENSE*.txt), the third-party "
                      "notices (THIRD-PARTY-NOTICES.txt) and where the "
                      "source is (README.txt) lie beside the program, in %1.")
           .arg(QDir::toNativeSeparators(
               QCoreApplication::applicationDirPath()))}};
}

}  // namespace vantor
