#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
#
# Checks that every file of the project says its licence and copyright
# (`reuse lint`): an SPDX header, or an entry in .reuse/dep5, and each
# licence's text in LICENSES/. The project's files are copied first as a
# source archive holds them (no version control, nothing .gitignore names,
# no build folder), so the check sees exactly what is handed on, with or
# without git.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

if ! command -v reuse > /dev/null; then
  echo "reuse is not installed (Debian's reuse package, in scripts/packages/test.txt)" >&2
  exit 1
fi
source "$root/scripts/shell_helpers.sh"
copy="$(mktemp -d)"
trap 'rm -rf "$copy"' EXIT
archive="$(source_archive "$root" "$copy")"
tar -C "$copy" --strip-components=1 -xzf "$copy/$archive"
rm "$copy/$archive"
reuse --root "$copy" lint
