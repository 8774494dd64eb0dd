#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# Whatever the settings file holds (text, NaN, infinities, huge or far
# off-screen numbers, random bytes), Broadside opens its window where a
# player can see it. Runs the real window on a virtual X screen and reads its
# place with xwininfo.
# Usage: garbage_settings.sh EXECUTABLE
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
executable="$1"
program="$(basename "$executable")"
work="$(mktemp -d)"
xvfb_pid=""
trap '[ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2> /dev/null; rm -rf "$work"' EXIT
make_program_dir "$executable" "$work/program"
screen_width=1280
screen_height=1024

settings_sets=(
  "garbage nan inf -inf"
  "1e38 -1e38 1e38 1e38"
  "99999999 99999999 6500 6500"
  "-3.4e38 -200000 0 -5"
  "NaN 1,000 0x10 &HFFFF"
)

# One virtual screen for all cases.
start_xvfb "$work" "${screen_width}x${screen_height}"

check_window() {
  # Starts the program on the virtual screen, waits for its window, prints
  # its geometry, ends the program.
  local home="$1"
  HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/run" \
    XDG_DATA_HOME="$home/.local/share" QT_QPA_PLATFORM=xcb "$work/program/$program" 2> "$home/stderr" &
  local pid=$!
  local info=""
  for _ in $(seq 1 100); do
    info="$(xwininfo -name "$broadside_title" 2> /dev/null)" && break
    kill -0 "$pid" 2> /dev/null || break
    sleep 0.1
  done
  kill "$pid" 2> /dev/null || true
  wait "$pid" 2> /dev/null || true
  echo "$info"
}

case_number=0
run_case() {
  local description="$1" write_settings="$2"
  case_number=$((case_number + 1))
  local home="$work/home-$case_number"
  make_home "$home"
  mkdir -p "$home/.config/Vantor"
  eval "$write_settings" > "$home/.config/Vantor/Broadside.conf"
  local info
  info="$(check_window "$home")"
  [ -n "$info" ] || { cat "$home/stderr" >&2; fail "$description: no window"; }
  local x y width height
  x="$(sed -n 's/.*Absolute upper-left X: *//p' <<< "$info")"
  y="$(sed -n 's/.*Absolute upper-left Y: *//p' <<< "$info")"
  width="$(sed -n 's/.*Width: *//p' <<< "$info")"
  height="$(sed -n 's/.*Height: *//p' <<< "$info")"
  # The window lies on the screen, wholly or at least with its top-left
  # corner and a good part of it visible.
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ "$x" -lt "$screen_width" ] &&
    [ "$y" -lt "$screen_height" ] ||
    fail "$description: window at $x,$y is off the ${screen_width}x${screen_height} screen"
  [ "$width" -ge 100 ] && [ "$height" -ge 100 ] ||
    fail "$description: window is only ${width}x${height}"
  echo "$description: window at $x,$y, ${width}x${height}"
}

for set in "${settings_sets[@]}"; do
  read -r left top width height <<< "$set"
  run_case "settings $left $top $width $height" \
    "printf '[Settings]\nMainLeft=%s\nMainTop=%s\nMainWidth=%s\nMainHeight=%s\n' '$left' '$top' '$width' '$height'"
done
run_case "random bytes" \
  "LC_ALL=C awk 'BEGIN { srand(7); for (i = 0; i < 4096; i++) printf \"%c\", int(rand() * 256) }'"
echo "window visible with every broken settings file"
