#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# Installs the build into STAGE_DIR/root with prefix /usr, as the package
# lays it out, for the tests that check the installed files.
# Usage: stage.sh BUILD_DIR STAGE_DIR
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
build="$1"
stage="$2"
rm -rf "$stage"
mkdir -p "$stage"
DESTDIR="$stage/root" cmake --install "$build" --prefix /usr > /dev/null
