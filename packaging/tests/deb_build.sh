#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# Builds the Debian package of the build into OUT_DIR, for the tests that
# check it.
# Usage: deb_build.sh BUILD_DIR OUT_DIR
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
require_tools cpack dpkg-deb dpkg-shlibdeps file
build="$1"
out="$2"
rm -rf "$out"
mkdir -p "$out"
(cd "$build" && cpack -G DEB -B "$out" > "$out/cpack.log") ||
  { cat "$out/cpack.log" >&2; fail "cpack"; }
