#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# What the browser module is made of, by hand: links the pages' module with
# its functions' names kept, beside scripts/web.sh's build, and lists the
# code of each Qt feature and of the largest classes (functions.py). The
# features scripts/qt/web/options.txt leaves out were chosen from this
# list; after a change there it shows what is left of each.
#
# Usage: bench/module_size/run.sh [TOP]
#
# Run scripts/web.sh first: this configures as it did (same Qt, same
# flags), adding only --profiling-funcs. Runs in the Debian 13 build root.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
script=bench/module_size/run.sh
source "$root/bench/web_build.sh"
names="$root/build/web-names"
source "$root/scripts/cross_steps.sh"
fresh_build_for "$names" "$qt"
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
mkdir -p "$names"
configure_with_qt "$names/configure.log" "$names" "$qt" \
  "$(cached QT_CHAINLOAD_TOOLCHAIN_FILE)" "$(cached FAST_FLOAT_INCLUDE_DIR)" \
  -DBUILD_TESTING=OFF -DVANTOR_WERROR=OFF \
  "-DVANTOR_WEB_LINK_OPTIONS=$(cached VANTOR_WEB_LINK_OPTIONS);--profiling-funcs"
cmake --build "$names" --parallel 2 --target TableAids
python3 "$root/bench/module_size/functions.py" "$names/bin/TableAids.wasm" "$@"
