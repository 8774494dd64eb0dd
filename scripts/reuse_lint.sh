#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
#
# Checks that every file of the project says its licence and copyright, as
# the REUSE specification asks (`reuse lint`): an SPDX header, or an entry in
# REUSE.toml, and each licence's text in LICENSES/. The check reads the
# project's source archive, unpacked (source_archive in
# scripts/shell_helpers.sh: no version control, nothing .gitignore names,
# no build folder), so it sees exactly what is handed on, with or without
# git.
#
# REUSE.toml needs reuse 3 or later (Debian 13 has 5); an older reuse
# (Debian 12 has 1.1) cannot read it, and the check is skipped with its
# reason (exit status 77, which CTest counts as skipped). Under CI the main
# suite runs again in the Debian 13 root, where it is checked.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

if ! command -v reuse > /dev/null; then
  echo "reuse is not installed (Debian's reuse package, in scripts/packages/test.txt)" >&2
  exit 1
fi
version="$(reuse --version | sed -n '1s/[^0-9]*\([0-9]\+\)\..*/\1/p')"
if [ "${version:-0}" -lt 3 ]; then
  echo "SKIPPED: $(reuse --version | head -n 1) cannot read REUSE.toml (needs 3 or later)"
  exit 77
fi

source "$root/scripts/shell_helpers.sh"
copy="$(mktemp -d)"
trap 'rm -rf "$copy"' EXIT
archive="$(source_archive "$root" "$copy")"
tar -C "$copy" --strip-components=1 -xzf "$copy/$archive"
rm "$copy/$archive"
reuse --root "$copy" lint
