// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The About box's notes in a browser (scripts/web_site.sh): the pages run
// on Qt for WebAssembly, whose browser platform is under the GNU GPL
// version 3, so the pages as a whole are too; the site's start page links
// the licence texts, the third-party notices and the source archive.
#include "ui_common/history/about_box.h"

namespace vantor {

QtLicenceNotes PlatformQtLicenceNotes() {
  return {
      QStringLiteral("the GNU GPL version 3 (GPL-3.0), as are these pages "
                     "as a whole"),
      {QStringLiteral("The licence texts, the third-party notices and the "
                      "source are linked from the start page, index.html.")}};
}

}  // namespace vantor
