#!/usr/bin/env bash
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
cmake -S "$root" -B "$names" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$(cached QT_CHAINLOAD_TOOLCHAIN_FILE)" \
  -DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVANTOR_WERROR=OFF \
  -DFAST_FLOAT_INCLUDE_DIR="$(cached FAST_FLOAT_INCLUDE_DIR)" \
  "-DVANTOR_WEB_LINK_OPTIONS=$(cached VANTOR_WEB_LINK_OPTIONS);--profiling-funcs" \
  > "$names.configure.log" 2>&1 || { cat "$names.configure.log"; exit 1; }
cmake --build "$names" --parallel 2 --target TableAids
python3 "$root/bench/module_size/functions.py" "$names/bin/TableAids.wasm" "$@"
