# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT

# Steps the builds with another toolchain share (scripts/portability.sh,
# scripts/windows.sh, scripts/web.sh, bench/module_size/run.sh): building
# GoogleTest from the sources Debian ships with another toolchain, running
# one GoogleTest suite with a report of what it ran, and starting a build
# folder afresh for a Qt built anew. Sourced, with `root` set to the
# project folder.

source "$root/scripts/shell_helpers.sh"

# build_googletest DIR TOOLCHAIN_FILE [cmake arguments...]: builds
# GoogleTest in DIR/googletest and installs it in DIR/googletest-install
# (whose lib/cmake/GTest a project's GTest_DIR then names).
build_googletest() {
  local dir="$1" toolchain="$2"; shift 2
  mkdir -p "$dir"
  quietly "$dir/googletest.log" cmake -S /usr/src/googletest -B "$dir/googletest" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$dir/googletest-install" "$@"
  quietly "$dir/googletest.log" cmake --build "$dir/googletest" --parallel "$(nproc)" --target install
}

# run_gtest_suite LOG_DIR BIN_DIR SUITE SUFFIX [runner...]: runs
# BIN_DIR/SUITE+SUFFIX in BIN_DIR (through the runner, such as Wine), prints
# "   SUITE: " and the report's counts and skip reasons, and on failure the
# end of its output. Sets suite_total to the number of tests it ran; returns
# non-zero when it failed.
run_gtest_suite() {
  local log_dir="$1" bin_dir="$2" suite="$3" suffix="$4"; shift 4
  # A relative report path: Windows does not take /work/... as absolute.
  local xml="$bin_dir/$suite.xml" status=0 summary
  rm -f "$xml"
  (cd "$bin_dir" && "$@" "./$suite$suffix" --gtest_output="xml:$suite.xml") \
    > "$log_dir/$suite.log" 2>&1 || status=$?
  summary="$(python3 "$root/scripts/gtest_summary.py" "$xml" 2>&1)" || status=1
  echo "   $suite: $summary"
  suite_total="${summary%% *}"
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$log_dir/$suite.log"
  fi
  return "$status"
}

# fresh_build_for BUILD_DIR QT_PREFIX: empties BUILD_DIR if CMake found
# another Qt there. A Qt built anew (other options or patches) sits in a
# folder of its own, and CMake would go on with the one it found first.
fresh_build_for() {
  local cache="$1/CMakeCache.txt"
  if [ -f "$cache" ] &&
    [ "$(sed -n 's/^Qt6_DIR:[A-Z]*=//p' "$cache")" != "$2/lib/cmake/Qt6" ]; then
    echo "$1 was configured with another Qt: building it afresh"
    rm -rf "$1"
  fi
}

# configure_with_qt LOG BUILD_DIR QT_PREFIX TOOLCHAIN_FILE FAST_FLOAT_DIR
# [cmake arguments...]: configures the project in BUILD_DIR for another
# platform (Release, Ninja), quiet unless it fails. Qt's own toolchain file
# finds the cross-built Qt and loads ours, named here: the cached Qt
# remembers the clone it was built from, not this one. Debian's Qt source
# leaves the plugins' CMake packages out unless asked (its shared Qt finds
# plugins at run time); a static program links them in. The rules find
# fast_float in FAST_FLOAT_DIR, a folder holding nothing else: a cross
# compiler must never see the build machine's /usr/include.
configure_with_qt() {
  local log="$1" build="$2" qt="$3" toolchain="$4" fast_float="$5"; shift 5
  quietly "$log" cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" \
    -DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF \
    -DCMAKE_BUILD_TYPE=Release \
    -DFAST_FLOAT_INCLUDE_DIR="$fast_float" \
    "$@"
}
