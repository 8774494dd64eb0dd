#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# Each installed program and the files about it tell one story, the one of
# the record it was built with (its generated program_record.h):
#   - the desktop entry installed is the one the program names to the
#     desktop (its desktop file name, which the executable holds), starts
#     the program's command, and its StartupWMClass is the class of the
#     real window's WM_CLASS on an X screen, so a dock ties the window to
#     its launcher;
#   - the software-centre metadata launches that entry;
#   - --version, printed without any display, the metadata's release, the
#     manual page's version and the changelog's latest entry are the same
#     version, and --version leaves no lock, settings or history behind;
#   - the copyright file the About box names is installed.
# Usage: installed_records_test.sh STAGE_DIR CHANGELOG PROGRAM_RECORD_H...
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
require_tools Xvfb xdotool xprop strings
stage="$1"
changelog="$2"
shift 2
usr="$stage/root/usr"
work="$(mktemp -d)"
xvfb_pid="" program_pid=""
end_test() {
  [ -z "$program_pid" ] || kill "$program_pid" 2> /dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2> /dev/null || true
  rm -rf "$work"
}
trap end_test EXIT

# field HEADER NAME: a field of the record in the generated header.
field() {
  sed -n "s/^ *\.$2 = \"\(.*\)\",\$/\1/p" "$1"
}
# An empty home of its own for each run, so that what a run leaves is seen.
fresh_home() {
  rm -rf "$work/home"
  mkdir -p "$work/home/run"
  chmod 700 "$work/home/run"
}
in_home() {
  HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
    XDG_DATA_HOME="$work/home/.local/share" XDG_RUNTIME_DIR="$work/home/run" "$@"
}

# The changelog's latest entry: "vantor-table-aids (1.0.0) unstable; ...".
changelog_version="$(sed -n '1s/^[^ ]* (\([^)]*\)).*/\1/p' "$changelog")"

# The X screen the windows are shown on; -displayfd picks a free display.
Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp > "$work/display" 2> "$work/xvfb.err" &
xvfb_pid=$!
for _ in $(seq 1 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { cat "$work/xvfb.err" >&2; fail "Xvfb did not start"; }
screen=":$(head -n 1 "$work/display")"

for header in "$@"; do
  name="$(field "$header" name)"
  desktop_file_name="$(field "$header" desktop_file_name)"
  version="$(field "$header" version)"
  [ -n "$name" ] && [ -n "$desktop_file_name" ] && [ -n "$version" ] ||
    fail "$header holds no name, desktop file name or version"
  command="${name,,}"
  executable="$usr/lib/vantor/$name"

  # The desktop entry the program names is the one installed, and it is
  # the program's.
  entry="$usr/share/applications/$desktop_file_name.desktop"
  [ -f "$entry" ] || fail "$name names the desktop entry $desktop_file_name, which is not installed: $(ls "$usr/share/applications")"
  # (Read whole: grep -q ending early would break the pipe.)
  held="$(strings -a "$executable")"
  grep -qxF "$desktop_file_name" <<< "$held" ||
    fail "the installed $name does not hold its desktop file name $desktop_file_name"
  grep -qx "Exec=$command" "$entry" || fail "$entry does not start $command"
  wm_class="$(sed -n 's/^StartupWMClass=//p' "$entry")"

  # --version, where no display is: the name and version, and nothing left
  # behind.
  fresh_home
  output="$(in_home env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
              timeout 20 "$usr/games/$command" --version 2> "$work/stderr")" ||
    { cat "$work/stderr" >&2; fail "$command --version failed"; }
  [ "$output" = "$name $version" ] || fail "$command --version says '$output', not '$name $version'"
  [ ! -s "$work/stderr" ] || { cat "$work/stderr" >&2; fail "$command --version wrote to standard error"; }
  left="$(cd "$work/home" && find . -mindepth 1 ! -path ./run)"
  [ -z "$left" ] || fail "$command --version left $left"

  # The software-centre metadata of that entry, and its release.
  metainfo="$(grep -lF "<launchable type=\"desktop-id\">$desktop_file_name.desktop</launchable>" \
                "$usr/share/metainfo/"*.metainfo.xml || true)"
  [ "$(wc -w <<< "$metainfo")" -eq 1 ] || fail "not one metadata file launches $desktop_file_name.desktop: $metainfo"
  release="$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)"
  [ "$release" = "$version" ] || fail "$metainfo's latest release is $release, $command --version says $version"

  # The manual page's header: .TH NAME 6 DATE "vantor-table-aids VERSION".
  page_version="$(zcat "$usr/share/man/man6/$command.6.gz" |
                    sed -n 's/^\.TH [^"]*"[^"]*" "[^ ]* \([^"]*\)".*/\1/p')"
  [ "$page_version" = "$version" ] || fail "$command.6 is of version $page_version, $command --version says $version"
  [ "$changelog_version" = "$version" ] || fail "the changelog's latest entry is $changelog_version, $command --version says $version"

  # The real window's class on the X screen, started as a desktop's menu
  # starts it: by its command. The screen is this test's alone, so the
  # window shown on it is the program's.
  fresh_home
  HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
    XDG_DATA_HOME="$work/home/.local/share" XDG_RUNTIME_DIR="$work/home/run" \
    DISPLAY="$screen" QT_QPA_PLATFORM=xcb "$usr/games/$command" 2> "$work/stderr" &
  program_pid=$!
  window=""
  for _ in $(seq 1 150); do
    window="$(DISPLAY="$screen" xdotool search --onlyvisible --name . 2> /dev/null | head -n 1 || true)"
    [ -n "$window" ] && break
    kill -0 "$program_pid" 2> /dev/null || { cat "$work/stderr" >&2; fail "$command ended before its window showed"; }
    sleep 0.1
  done
  [ -n "$window" ] || fail "$command showed no window"
  class="$(DISPLAY="$screen" xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')"
  [ -n "$class" ] && [ "$class" = "$wm_class" ] ||
    fail "$command's window has the class '$class'; its desktop entry's StartupWMClass is '$wm_class'"
  kill "$program_pid"
  wait "$program_pid" 2> /dev/null || true
  program_pid=""
  echo "$name: $desktop_file_name.desktop, window class $class, version $version everywhere"
done

# The Linux About box names the package's copyright file.
for header in "$@"; do
  name="$(field "$header" name)"
  # Qt's string literals are UTF-16.
  held="$(strings -a -el "$usr/lib/vantor/$name")"
  copyright="$(grep -o '/usr/share/doc/[^ ;]*/copyright' <<< "$held" | head -n 1 || true)"
  [ -n "$copyright" ] || fail "$name's About box names no copyright file"
  [ -f "$stage/root$copyright" ] || fail "$name's About box names $copyright, which is not installed"
done
echo "program records: ok"
