#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# Checks the installed layout and starts each installed program through its
# command in games/ to see that it finds its data files.
# Usage: install_test.sh STAGE_DIR
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
stage="$1"
usr="$stage/root/usr"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for file in lib/vantor/Broadside lib/vantor/Helmplot \
    lib/vantor/BBData.txt lib/vantor/CAData.txt lib/vantor/CLData.txt \
    lib/vantor/LightData.txt lib/vantor/BMDOrdersData.txt \
    lib/vantor/BMDHexData.txt lib/vantor/table/libvantor_table_plugin.so \
    lib/vantor/vantor-table-check share/man/man6/vantor-table-check.6.gz \
    share/applications/vantor-broadside.desktop \
    share/applications/vantor-helmplot.desktop \
    share/metainfo/vantor.table_aids.broadside.metainfo.xml \
    share/metainfo/vantor.table_aids.helmplot.metainfo.xml \
    share/man/man6/broadside.6.gz share/man/man6/helmplot.6.gz \
    share/doc/vantor-table-aids/copyright \
    share/doc/vantor-table-aids/changelog.gz \
    share/doc/vantor-table-aids/examples/vantor-table.conf \
    share/doc/vantor-table-aids/examples/vantor-table.acl \
    share/doc/vantor-table-aids/examples/try-one-computer.conf \
    share/icons/hicolor/32x32/apps/vantor.png \
    share/icons/hicolor/scalable/apps/vantor.svg; do
  [ -f "$usr/$file" ] || fail "$file is not installed"
done
for program in Broadside Helmplot vantor-table-check; do
  command="${program,,}"
  [ -x "$usr/lib/vantor/$program" ] || fail "$program is not executable"
  [ -L "$usr/games/$command" ] || fail "games/$command is not a link"
  [ "$(readlink "$usr/games/$command")" = "../lib/vantor/$program" ] ||
    fail "games/$command points to $(readlink "$usr/games/$command")"
done
[ ! -e "$usr/bin" ] || fail "bin/ is installed; the commands belong in games/"

# A program that cannot load its data ends at once with status 1 and names
# the file; one that found it keeps running until it is ended.
for command in broadside helmplot; do
  home="$work/home-$command"
  mkdir -p "$home/run"
  chmod 700 "$home/run"
  status=0
  (cd "$work" && HOME="$home" XDG_CONFIG_HOME="$home/.config" \
     XDG_DATA_HOME="$home/.local/share" \
     XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=offscreen \
     timeout 4 "$usr/games/$command") 2> "$work/$command.err" || status=$?
  if grep -q '\.txt' "$work/$command.err"; then
    cat "$work/$command.err" >&2
    fail "$command reported a data file problem"
  fi
  [ "$status" -eq 124 ] || {
    cat "$work/$command.err" >&2
    fail "$command ended by itself with status $status"
  }
done
echo "installed layout and installed programs: ok"
