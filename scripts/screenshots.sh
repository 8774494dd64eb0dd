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
started=""
# Ends only what this script started: the programs, then the X server.
trap 'kill $started $xvfb_pid 2> /dev/null; rm -rf "$work"' EXIT

mkdir -p "$work/home/.config" "$work/home/run"
chmod 700 "$work/home/run"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
export XDG_DATA_HOME="$work/home/.local/share"
export XDG_RUNTIME_DIR="$work/home/run" QT_QPA_PLATFORM=xcb
Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp -noreset > "$work/display" 2> /dev/null &
xvfb_pid=$!
# wait_for SECONDS WHAT COMMAND...: retries COMMAND every tenth of a second;
# gives up, naming WHAT, after SECONDS.
wait_for() {
  local seconds="$1" what="$2"
  shift 2
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "screenshots: gave up waiting for $what after ${seconds}s" >&2
      exit 1
    fi
    sleep 0.1
  done
}

wait_for 10 "the virtual screen" test -s "$work/display"
export DISPLAY=":$(head -n 1 "$work/display")"

# window_of TITLE: the id of the first window whose title holds TITLE.
window_id() { xdotool search --name "$1" 2> /dev/null | head -n 1 | grep .; }
window_of() {
  wait_for 20 "the window \"$1\"" window_id "$1" > /dev/null
  window_id "$1"
}

# click WINDOW X Y: a left click at client coordinates.
click() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 0.2
}

"$bin/Broadside" &
broadside=$!
started="$broadside"
window="$(window_of "Vantor Gunnery Cards")"
sleep 1
click "$window" 30 62    # Heavy Cruiser (CA) fires
click "$window" 165 110  # at a Destroyer (DD)
click "$window" 305 64   # Medium range
click "$window" 50 173   # the gunnery factor box
xdotool type --delay 50 "14"
click "$window" 182 170  # DRAW
import -window "$window" "$root/docs/broadside.png"
click "$window" 30 38    # a Battleship (BB) fires
click "$window" 165 38   # at a Battleship (BB)
click "$window" 305 40   # at Short range
click "$window" 50 173
xdotool key ctrl+a
xdotool type --delay 50 "24"
click "$window" 182 170
click "$window" 182 170
# The history window, opened as a player does.
xdotool key ctrl+h
history="$(window_of "Broadside History")"
sleep 1
import -window "$history" "$root/docs/broadside-history.png"
kill "$broadside"

"$bin/Helmplot" &
helmplot=$!
started="$helmplot"
window="$(window_of "Battle Movemnt Display")"
sleep 1
click "$window" 255 118   # sector box
xdotool type --delay 50 "5"
click "$window" 464 268   # Get Result
import -window "$window" "$root/docs/helmplot.png"
click "$window" 464 268   # another Basic result
click "$window" 20 46     # Standard rules
# Zone, ships, distance to the reference ship and to the edge, US ships.
for entry in "146 2" "174 9" "202 12" "230 10" "258 2"; do
  read -r y text <<< "$entry"
  click "$window" 255 "$y"
  xdotool type --delay 50 "$text"
done
click "$window" 464 268
xdotool key ctrl+h
history="$(window_of "Helmplot History")"
sleep 1
import -window "$history" "$root/docs/helmplot-history.png"
kill "$helmplot"
echo "docs/broadside.png, docs/helmplot.png and their history windows written"
