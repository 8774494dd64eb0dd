# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT

# Sourced by the benchmarks of the browser build (bench/load_time/run.sh,
# bench/module_size/run.sh) with root set to the project folder and
# script to the benchmark's path in it: runs the benchmark in the Debian 13
# build root, as scripts/web.sh builds, and there sets build (web.sh's build
# folder, which must exist) and qt, with the environment Qt's CMake files
# and emscripten's optimiser need.
source "$root/scripts/shell_helpers.sh"
in_build_root "$root" "$script" "$@"
build="$root/build/web-build"
[ -f "$build/CMakeCache.txt" ] && [ -f "$root/build/web/index.html" ] ||
  { echo "no $root/build/web: run scripts/web.sh first" >&2; exit 2; }
qt="$("$root/scripts/qt_for.sh" web --check)"
export EMSDK="$qt/emsdk"
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
