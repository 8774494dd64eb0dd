#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# The installed desktop entries pass desktop-file-validate and start the
# programs through their commands in games/.
# Usage: desktop_test.sh STAGE_DIR
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
require_tools desktop-file-validate
usr="$1/root/usr"

for command in broadside helmplot; do
  entry="$usr/share/applications/vantor-$command.desktop"
  output="$(desktop-file-validate "$entry" 2>&1)" || fail "desktop-file-validate: $output"
  [ -z "$output" ] || fail "desktop-file-validate remarks: $output"
  grep -qx "Exec=$command" "$entry" || fail "$entry does not start $command"
  [ -L "$usr/games/$command" ] || fail "Exec=$command names no installed command"
done
echo "desktop entries: ok"
