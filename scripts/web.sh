#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# Builds both programs for the browser (Qt for WebAssembly) into build/web/:
# a folder of static files that any web server can serve and that works
# offline after the first visit.
#
#   index.html                     offers both programs
#   Broadside.html, Helmplot.html  a page per program
#   TableAids-*.js, .wasm, .data   both programs in one module, and their
#                                  shipped data files
#   qtloader-*.js                  Qt's loader
#   page-*.js, page-*.css          what the pages share
#   (* is a hash of the file's contents: see scripts/web_site.sh)
#   manifest.webmanifest, vantor.svg, vantor-192.png, vantor-512.png
#   LICENSE.txt                    the project's licence (MIT)
#   LICENSE-GPL-3.0.txt            the licence of the pages as a whole (Qt's
#                                  browser platform is GPL-3.0-only)
#   LICENSE-fonts.txt              the fonts' own copyright files
#   THIRD-PARTY-NOTICES.txt        the notices of Qt's third-party code, the
#                                  emscripten runtime and fast_float
#   service-worker.js              keeps every file above for offline use
#   vantor-table-aids-<version>-source.tar.gz
#                                  the source the pages were built from (not
#                                  kept offline)
#
# Installs the Debian packages it needs (scripts/packages/run.txt, web.txt,
# and web_test.txt and test.txt, for the table's broker, for --test).
# Qt for WebAssembly is built once from Debian's qtbase source by
# scripts/qt_for.sh and kept in a cache outside the clone (the long step of
# the first run). With --test it then drives the pages
# in Chromium, headless and in a window on a virtual X screen, then in WebKit
# and Firefox, each in a window there (scripts/web_test.py), each page also
# at a table with a headless Broadside device, on a mosquitto of its own,
# all in a network namespace with only loopback.
#
# Usage: scripts/web.sh [--test]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/shell_helpers.sh"
# Built in the Debian 13 build root, with its Qt and compilers.
in_build_root "$root" scripts/web.sh "$@"
build="$root/build/web-build"
out="$root/build/web"
run_test=false
[ "${1:-}" = --test ] && run_test=true

start=$SECONDS
if $run_test; then
  # The mouse check and the other engines run windows on a virtual X screen.
  # The table's part plays against a real mosquitto and a headless
  # Broadside device (the root's own Qt, built below).
  "$root/scripts/install_packages.sh" run web web_test test --also xvfb --also xdotool
else
  "$root/scripts/install_packages.sh" run web
fi
qt="$("$root/scripts/qt_for.sh" web)"
source "$root/scripts/cross_steps.sh"
fresh_build_for "$build" "$qt"

# Qt's CMake files want an emsdk (the stand-in the Qt build left in its
# prefix) and Debian's emscripten platform file named outright; linking at
# -O2 runs emscripten's optimiser, which needs Debian's acorn module.
export EMSDK="$qt/emsdk"
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
mkdir -p "$build/include"
ln -sfn /usr/include/fast_float "$build/include/fast_float"
configure_with_qt "$build/configure.log" "$build" "$qt" \
  /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake "$build/include" \
  -DBUILD_TESTING=OFF -DVANTOR_WERROR=OFF
# The module holds the shared table's part too (the protocol, its rules
# and its wire: Qt WebSockets on the browser's own sockets).
cmake --build "$build" --parallel 2 --target TableAids

"$root/scripts/web_site.sh" "$build/bin" "$qt/plugins/platforms/qtloader.js" "$out"
echo "Built in $((SECONDS - start)) s."

if $run_test; then
  # The other device at the page's table: a headless Broadside device on
  # the root's own Qt, from a desktop tree of its own.
  device_build="$root/build/web-test-device"
  quietly "$build/device.log" cmake -S "$root" -B "$device_build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DVANTOR_WERROR=OFF
  quietly "$build/device.log" cmake --build "$device_build" --parallel "$(nproc)" \
    --target table_fault_device vantor_table_check
  # Debian's own Python, which has Debian's websocket module. Every browser,
  # the pages' server and the table's broker run in a network namespace
  # with only loopback: nothing the test starts reaches beyond the machine.
  VANTOR_TABLE_DEVICE="$device_build/bin/table_fault_device" \
    VANTOR_TABLE_CHECK="$device_build/bin/vantor-table-check" \
    "$root/table/testing/private_network.sh" \
    /usr/bin/python3 "$root/scripts/web_test.py" "$out"
fi
