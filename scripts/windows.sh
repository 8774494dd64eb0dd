#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# Builds the Windows downloads of both programs and tests them under Wine:
#
#   build/windows/vantor-table-aids-<version>-windows-x64.zip
#   build/windows/vantor-table-aids-<version>-windows-x64-setup.exe
#
# Broadside.exe and Helmplot.exe are statically linked with a Qt for Windows
# built from Debian's own Qt source (scripts/qt_for.sh builds it once and
# keeps it in a cache outside the clone), so they need
# no DLLs beside them. Beside them each download carries what that Qt's
# licence asks for: the project's source archive (which holds the Qt
# patches and options too), README.txt naming Qt's exact source, the
# licence texts, and the notices of everything linked in
# (packaging/windows/CMakeLists.txt). The rules suites, the three window
# suites and the shared table's suites that need no broker (the codec, the
# protocol on its in-memory broker, the rules adapters, the log's check, the
# broker address and the key) are cross-built too and all run under Wine
# (the windows headless, measuring with the same fonts as on Linux); the
# table's suites against a real mosquitto are Linux's alone. Then
# process_tests/windows_downloads.sh unpacks the zip and runs the installer
# in a fresh Wine prefix and drives the real programs on a virtual X screen;
# process_tests/windows_table.sh puts a Windows gunnery window, then a
# movement window, at a table on a Linux mosquitto with a Linux device, and
# process_tests/windows_downloads_table.sh the downloaded Broadside.exe,
# over wss:// with Schannel.
# Installs the Debian packages it needs (scripts/packages/: run, test,
# windows). Exits non-zero on any failure. ./test.sh runs it under CI.
#
# Usage: scripts/windows.sh
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/cross_steps.sh"
# Built in the Debian 13 build root, with its Qt and compilers.
in_build_root "$root" scripts/windows.sh "$@"
out="$root/build/windows"
build="$out/build"
start=$SECONDS

step_start=$SECONDS
stage_done() {
  echo "== $* ($((SECONDS - step_start)) s)"
  step_start=$SECONDS
}

"$root/scripts/install_packages.sh" run test windows
qt="$("$root/scripts/qt_for.sh" windows)"
stage_done "Qt $(basename "$qt") ready"
fresh_build_for "$build" "$qt"

mkdir -p "$out/include"
# What the downloads owe for the Qt inside: its exact source version (the
# root's qt6-base-dev, whose source scripts/qt_for.sh builds), this
# project's source, and the notices of the files of other packages
# compiled into that Qt: Wine's Wintab headers, which scripts/qt_for.sh
# copies into Qt's source. CMake writes the notices once it has linked.
qt_source_version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
rm -f "$out"/vantor-table-aids-*-source.tar.gz
source_archive="$out/$(source_archive "$root" "$out")"
qt_compiled_in="/usr/include/wine/wine/windows/wintab.h;/usr/include/wine/wine/windows/pktdef.h"
ln -sfn /usr/include/fast_float "$out/include/fast_float"
toolchain="$root/cmake/toolchains/mingw-w64.cmake"
build_googletest "$out" "$toolchain" -G Ninja -DCMAKE_BUILD_TYPE=Release

configure_with_qt "$out/configure.log" "$build" "$qt" "$toolchain" "$out/include" \
  -DBUILD_TESTING=ON -DVANTOR_WERROR=ON \
  -DVANTOR_QT_SOURCE_VERSION="$qt_source_version" \
  -DVANTOR_SOURCE_ARCHIVE="$source_archive" \
  -DVANTOR_QT_COMPILED_IN="$qt_compiled_in" \
  -DGTest_DIR="$out/googletest-install/lib/cmake/GTest" \
  -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST
quietly "$out/build.log" cmake --build "$build" --parallel "$(nproc)"
stage_done "programs and suites built for Windows"

# The headless platform reads fonts only from one folder on Windows: the
# Linux tests' fonts, so both measure with the same faces.
fonts="$out/fonts"
rm -rf "$fonts"
mkdir -p "$fonts"
cp /usr/share/fonts/truetype/liberation/*.ttf /usr/share/fonts/truetype/dejavu/*.ttf "$fonts/"

# A throw-away Wine prefix without a display, made on the first start
# (without the Mono and Gecko installers). Wine hands no QT_ variable to a
# program; WINEQT_... arrives as QT_... . Qt writes its messages to the
# debugger, not to standard error, where Wine gives a program no console
# window: a suite's log then holds them too.
wine_prefix="$(mktemp -d)"
cleanup() {
  WINEPREFIX="$wine_prefix" /usr/lib/wine/wineserver64 -k 2> /dev/null || true
  rm -rf "$wine_prefix"
}
trap cleanup EXIT
failures=0
for suite in common_tests gunnery_tests movement_tests \
             ui_common_tests gunnery_ui_tests movement_ui_tests \
             mqtt_tests table_tests table_records_tests table_rules_tests \
             table_transport_tests; do
  run_gtest_suite "$out" "$build/bin" "$suite" .exe \
    env -u DISPLAY WINEPREFIX="$wine_prefix" WINEDEBUG=-all \
    WINEDLLOVERRIDES="mscoree,mshtml=" WINEQT_QPA_FONTDIR="Z:$fonts" \
    WINEQT_FORCE_STDERR_LOGGING=1 timeout -k 10 900 /usr/lib/wine/wine64 || failures=$((failures + 1))
done
cleanup
trap - EXIT
stage_done "suites run under Wine $(/usr/lib/wine/wine64 --version), $failures failed"

# The downloads, side by side with nothing older.
(cd "$build" && quietly "$out/cpack.log" cpack -G "NSIS;ZIP" -B "$out/package")
rm -f "$out"/vantor-table-aids-*-windows-x64*
cp "$out"/package/vantor-table-aids-*-windows-x64.zip \
   "$out"/package/vantor-table-aids-*-windows-x64-setup.exe "$out/"
zip_file="$(ls "$out"/vantor-table-aids-*-windows-x64.zip)"
setup_file="$(ls "$out"/vantor-table-aids-*-windows-x64-setup.exe)"
stage_done "downloads made: $(basename "$zip_file") ($(du -k "$zip_file" | cut -f1) KB), $(basename "$setup_file") ($(du -k "$setup_file" | cut -f1) KB)"

status=0
bash "$root/process_tests/windows_downloads.sh" "$zip_file" "$setup_file" "$build/programs.txt" ||
  status=$?
[ "$status" -eq 0 ] || failures=$((failures + 1))
stage_done "the downloads' own test $([ "$status" -eq 0 ] && echo passed || echo FAILED)"

# A Windows window of each program at a table on the Linux broker, with a
# Linux device of the same program:
# the device is built here for Linux, from the same source.
linux_build="$out/linux-device"
quietly "$out/linux-device.log" "$root/scripts/build.sh" "$linux_build" \
  -DBUILD_TESTING=ON -- table_fault_device
for program in broadside helmplot; do
  status=0
  bash "$root/process_tests/windows_table.sh" "$program" "$build/bin" \
    "$linux_build/bin/table_fault_device" "$fonts" || status=$?
  [ "$status" -eq 0 ] || failures=$((failures + 1))
  stage_done "a Windows $program window at a Linux table $([ "$status" -eq 0 ] && echo passed || echo FAILED)"
done

# The downloaded Broadside.exe at a table on the Linux broker over wss://,
# with Schannel trusting an authority made for the test alone.
status=0
bash "$root/process_tests/windows_downloads_table.sh" "$zip_file" \
  "$linux_build/bin/table_fault_device" || status=$?
[ "$status" -eq 0 ] || failures=$((failures + 1))
stage_done "the downloaded Broadside.exe at a table over wss:// $([ "$status" -eq 0 ] && echo passed || echo FAILED)"

echo "Windows: downloads in $out, built and tested in $((SECONDS - start)) s, $failures failure(s)"
[ "$failures" -eq 0 ]
