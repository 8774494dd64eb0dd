#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# Builds the Debian package of a Release build: installs what is missing
# (scripts/packages/run.txt and package.txt), builds build/release as
# ./run.sh does and runs cpack there. Prints the package's path.
#   scripts/package.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/release"
"$root/scripts/install_packages.sh" run package
"$root/scripts/build.sh" "$build" -DBUILD_TESTING=OFF -DVANTOR_WERROR=OFF
(cd "$build" && cpack -G DEB > /dev/null)
ls "$build"/vantor-table-aids_*.deb
