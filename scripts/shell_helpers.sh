# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT

# Helpers the project's shell scripts share, each with one meaning
# everywhere. Sourced, never run.

# as_root COMMAND...: runs COMMAND with root rights, through sudo unless
# this already is root.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# quietly LOG COMMAND...: runs COMMAND with its output appended to LOG,
# quiet unless it fails; then the end of LOG is shown and the failed
# command named on standard error.
quietly() {
  local log="$1"; shift
  if ! "$@" >> "$log" 2>&1; then
    tail -n 80 "$log" >&2
    echo "FAILED: $* (log: $log)" >&2
    return 1
  fi
}
