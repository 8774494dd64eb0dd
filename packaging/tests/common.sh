# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT

# Shared by the packaging tests.
set -euo pipefail

fail() { echo "FAIL: $*" >&2; exit 1; }

# Exit status that CTest reports as a skipped test.
readonly skip_status=77

# require_tools TOOL...: a test that needs a tool which is not installed is
# skipped, with a message naming it, on a developer's machine; under CI (CI
# set) it fails, since CI installs every tool (scripts/packages/test.txt).
require_tools() {
  local missing=()
  for tool in "$@"; do
    command -v "$tool" > /dev/null || missing+=("$tool")
  done
  [ "${#missing[@]}" -eq 0 ] && return 0
  [ -n "${CI:-}" ] && fail "missing under CI: ${missing[*]}"
  echo "SKIPPED: ${missing[*]} not installed (see scripts/packages/test.txt)"
  exit "$skip_status"
}
