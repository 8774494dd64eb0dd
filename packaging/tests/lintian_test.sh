#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# Debian's own checker accepts the package: lintian reports no error and no
# warning (informational remarks are allowed).
# Usage: lintian_test.sh OUT_DIR
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
require_tools lintian lintian-explain-tags
out="$1"
deb="$(ls "$out"/*.deb)"
# The software-centre metadata is validated by appstreamcli itself in the
# metadata test, which names the one remark it accepts (no homepage); lintian
# runs the same validator without that word, so its summary tag of it is left
# to that test. Only a lintian that has the tag is told to suppress it: an
# unknown tag ends lintian before it checks anything.
suppress=()
if lintian-explain-tags appstream-metadata-validation-failed > /dev/null 2>&1; then
  suppress=(--suppress-tags appstream-metadata-validation-failed)
fi
status=0
report="$(lintian --info --display-info "${suppress[@]}" "$deb" 2>&1)" || status=$?
echo "$report"
# 0: nothing above its fail level; 1: something at it; anything else:
# lintian itself failed.
[ "$status" -le 1 ] || fail "lintian did not check the package (status $status)"
! grep -E '^(E|W): ' <<< "$report" > /dev/null || fail "lintian reports errors or warnings"
echo "lintian: no error, no warning"
