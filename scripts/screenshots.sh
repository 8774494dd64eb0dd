#!/usr/bin/env bash
# Takes the README's screenshots from the real programs, run with the shipped
# data on a virtual X screen and driven with xdotool like a player would.
# Needs xvfb, xdotool and imagemagick (import). Writes docs/*.png.
#   scripts/screenshots.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin="${1:-$root/build/release}/bin"
work="$(mktemp -d)"
xvfb_pid=""
trap '[ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2> /dev/null; rm -rf "$work"' EXIT

mkdir -p "$work/home/.config" "$work/home/run"
chmod 700 "$work/home/run"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
export XDG_RUNTIME_DIR="$work/home/run" QT_QPA_PLATFORM=xcb
Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp -noreset > "$work/display" 2> /dev/null &
xvfb_pid=$!
until [ -s "$work/display" ]; do sleep 0.1; done
export DISPLAY=":$(head -n 1 "$work/display")"

window_of() {
  local id=""
  until id="$(xdotool search --name "$1" 2> /dev/null | head -n 1)" && [ -n "$id" ]; do
    sleep 0.1
  done
  echo "$id"
}

# click WINDOW X Y: a left click at client coordinates.
click() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 0.2
}

"$bin/Broadside" &
broadside=$!
window="$(window_of "Vantor Gunnery Cards")"
sleep 1
click "$window" 30 62    # Heavy Cruiser (CA) fires
click "$window" 165 110  # at a Destroyer (DD)
click "$window" 305 64   # Medium range
click "$window" 50 173   # the gunnery factor box
xdotool type --delay 50 "14"
click "$window" 182 170  # DRAW
import -window "$window" "$root/docs/broadside.png"
kill "$broadside"

"$bin/Helmplot" &
helmplot=$!
window="$(window_of "Battle Movemnt Display")"
sleep 1
click "$window" 255 118   # sector box
xdotool type --delay 50 "5"
click "$window" 464 268   # Get Result
import -window "$window" "$root/docs/helmplot.png"
kill "$helmplot"
echo "docs/broadside.png and docs/helmplot.png written"
