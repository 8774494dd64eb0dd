#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# Makes sure the German locale exists, so the test that parses numbers under a
# decimal-comma locale runs instead of skipping.
set -euo pipefail
if locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  exit 0
fi
source "$(dirname "${BASH_SOURCE[0]}")/shell_helpers.sh"
as_root localedef -i de_DE -f UTF-8 de_DE.UTF-8
