#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# Debian's own checker accepts the package: lintian reports no error and no
# warning (informational remarks are allowed).
# Usage: lintian_test.sh OUT_DIR
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
require_tools lintian
out="$1"
deb="$(ls "$out"/*.deb)"
# The software-centre metadata is validated by appstreamcli itself in the
# metadata test, which names the one remark it accepts (no homepage); lintian
# runs the same validator without that word, so its summary tag of it is left
# to that test.
report="$(lintian --info --display-info --suppress-tags appstream-metadata-validation-failed "$deb" 2>&1)" || true
echo "$report"
! grep -E '^(E|W): ' <<< "$report" > /dev/null || fail "lintian reports errors or warnings"
echo "lintian: no error, no warning"
