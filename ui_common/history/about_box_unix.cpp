// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The About box's notes on Linux (and any other Unix), where the programs come in the Debian
// package (packaging/): they run on the system's Qt, which Debian ships
// under the GNU LGPL version 3 among others, and every Debian package
// carries its licence texts and notices in its copyright file in
// /usr/share/doc/<package>/. VANTOR_DOC_PATH is where CMake has the
// package install its own.
#include "ui_common/history/about_box.h"

namespace vantor {

QtLicenceNotes PlatformQtLicenceNotes() {
  return {
      QStringLiteral("the GNU LGPL version 3 (LGPL-3.0)"),
      {QStringLiteral("Licences and notices: " VANTOR_DOC_PATH
                      "/copyright; those of Qt and the libraries it uses "
                      "are in their own packages' copyright files in "
                      "/usr/share/doc/."),
       QStringLiteral("The source of Qt: Debian's qt6-base source package.")}};
}

}  // namespace vantor
