#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# Runs COMMAND with VANTOR_FULL_DISK naming a small file system of its own
# (a 64 KiB tmpfs), mounted in a private mount namespace, so that nothing
# else on the machine sees it or fills up.
# Usage: on_a_full_disk.sh COMMAND...
set -euo pipefail
disk="$(mktemp -d)"
trap 'rmdir "$disk"' EXIT
namespace=(unshare -m)
[ "$(id -u)" -eq 0 ] || namespace=(unshare -rm)
"${namespace[@]}" bash -c '
  mount -t tmpfs -o size=64k,mode=700 vantor-full-disk "$0" &&
    VANTOR_FULL_DISK="$0" "$@"' "$disk" "$@"
