# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT

# Shared by the process-level tests: a temporary program directory holding a
# copy of the program and its data files, and a temporary home, so nothing
# touches the user's settings or saved history.
set -euo pipefail

fail() { echo "FAIL: $*" >&2; exit 1; }

# The main windows' titles, as the programs set them (gunnery_window.cpp,
# movement_window.cpp), spelling and all: the window searches match them.
broadside_title="Vantor Gunnery Cards"
helmplot_title="Vantor - Battle Movemnt Display Results Generator"

# make_program_dir EXECUTABLE DIR: copies the program and the data files that
# lie beside it into DIR.
make_program_dir() {
  local executable="$1" dir="$2"
  mkdir -p "$dir"
  cp "$executable" "$dir/"
  cp "$(dirname "$executable")"/*.txt "$dir/"
}

# make_home DIR: an empty home with its own config, data and runtime
# directories.
make_home() {
  local dir="$1"
  mkdir -p "$dir/.config" "$dir/.local/share" "$dir/run"
  chmod 700 "$dir/run"
}

# "${unprivileged[@]}" COMMAND...: COMMAND as the user "nobody" when the test
# runs as root, who may read and write whatever the permissions say; as the
# test's own user otherwise. What COMMAND reads must be reachable by others
# (mktemp -d makes a folder only its owner may enter).
unprivileged=()
if [ "$(id -u)" -eq 0 ]; then
  unprivileged=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
fi

# run_in_home HOME SECONDS COMMAND...: runs COMMAND headless in HOME for at
# most SECONDS; returns its status (124 when it was still running).
run_in_home() {
  local home="$1" seconds="$2"
  shift 2
  HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/run" \
    XDG_DATA_HOME="$home/.local/share" \
    QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" \
    timeout -k 2 "$seconds" "$@"
}

# start_xvfb DIR SIZE: starts a virtual X screen of SIZE (such as 1024x768)
# and exports its DISPLAY. Sets xvfb_pid, by which the caller's EXIT trap
# ends it. -displayfd picks a free display number, and -noreset keeps the
# server up when its last client disconnects, instead of refusing
# connections while it resets.
start_xvfb() {
  local dir="$1" size="$2"
  # -fbdir keeps the screen's pixels in DIR/Xvfb_screen0 (see screen_pixel).
  Xvfb -displayfd 1 -screen 0 "${size}x24" -nolisten tcp -noreset -fbdir "$dir" \
    > "$dir/display" 2> "$dir/xvfb.err" &
  xvfb_pid=$!
  for _ in $(seq 1 100); do
    [ -s "$dir/display" ] && break
    sleep 0.1
  done
  [ -s "$dir/display" ] || { cat "$dir/xvfb.err" >&2; fail "Xvfb did not start"; }
  export DISPLAY=":$(head -n 1 "$dir/display")"
  xvfb_screen="$dir/Xvfb_screen0"
}

# The programs on a virtual screen, driven with xdotool as a player does.

# on_screen_test EXECUTABLE TOOL...: the set-up of such a test. Fails unless
# xdotool and each TOOL are installed; makes a temporary directory `work`
# holding a copy of the program (its path in `program`) and a home; and
# ends, on exit, the program and the X server the test started.
on_screen_test() {
  local executable="$1"
  shift
  for tool in xdotool "$@"; do
    command -v "$tool" > /dev/null || fail "$tool is needed (apt-get install $tool)"
  done
  work="$(mktemp -d)"
  xvfb_pid="" program_pid=""
  trap end_on_screen_test EXIT
  make_program_dir "$executable" "$work/program"
  make_home "$work/home"
  program="$work/program/$(basename "$executable")"
}

end_on_screen_test() {
  [ -z "$program_pid" ] || kill "$program_pid" 2> /dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2> /dev/null || true
  rm -rf "$work"
}

# start_on_screen: starts a 1024 x 768 screen and the program on it, with
# its own home; the program's standard error goes to $work/stderr.
start_on_screen() {
  start_xvfb "$work" 1024x768
  start_program
}

# start_program [EXECUTABLE]: starts the program (or EXECUTABLE) on the
# screen already started, with the home $work/home, and sets program_pid;
# its standard error goes to $work/stderr.
start_program() {
  local home="$work/home"
  HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/run" \
    XDG_DATA_HOME="$home/.local/share" \
    QT_QPA_PLATFORM=xcb "${1:-$program}" 2> "$work/stderr" &
  program_pid=$!
}

# end_program close|kill WINDOW [SECONDS]: ends the started program by
# closing its window (it must then end by itself within SECONDS, 5 if not
# given, with status 0) or by SIGKILL.
end_program() {
  case "$1" in
    close)
      local seconds="${3:-5}"
      python3 "$(dirname "${BASH_SOURCE[0]}")/close_window.py" "$2"
      for _ in $(seq 1 $((seconds * 10))); do
        kill -0 "$program_pid" 2> /dev/null || break
        sleep 0.1
      done
      kill -0 "$program_pid" 2> /dev/null &&
        fail "the program was still running $seconds seconds after its window closed"
      wait "$program_pid" || { local status=$?; cat "$work/stderr" >&2; fail "the closed program ended with status $status"; }
      ;;
    kill)
      kill -KILL "$program_pid"
      wait "$program_pid" 2> /dev/null || true
      ;;
    *) fail "end_program: close or kill, not '$1'" ;;
  esac
}

# restart_program close|kill WINDOW PROGRAM WINDOW_NAME: ends the program as
# end_program does, checks today's history file is there, starts the program
# again and sets window to its new window. Not in a subshell: the program
# must stay this shell's child.
restart_program() {
  end_program "$1" "$2"
  local file
  file="$(history_file "$3")"
  [ -f "$file" ] || fail "no history file $file"
  start_program
  window="$(wait_for_window "$4")"
  sleep 0.5
}

# history_file PROGRAM: today's saved history of PROGRAM in the test's home.
history_file() {
  echo "$work/home/.local/share/Vantor/$1/history-$(date +%F).tsv"
}

# Where a player clicks, in client coordinates (pixels from the top left of
# the window's inside), kept here once for every script that drives the
# windows: the middle of each control as designed.
# Broadside: the options' round buttons by index, the factor box and DRAW.
broadside_firing_x=30 broadside_target_x=165 broadside_range_x=305
broadside_ship_y=(38 62 86 110)
broadside_range_y=(40 64 88)
broadside_factor=(50 173)
broadside_draw=(182 170)
# Helmplot: "Standard", the entry boxes (sector first, then zone, ships,
# distance to the reference ship, distance to the edge, US ships) and Get
# Result.
helmplot_standard=(20 46)
helmplot_entry_x=255
helmplot_entry_y=(118 146 174 202 230 258)
helmplot_get_result=(464 268)

# wait_for_window NAME [TENTHS]: prints the id of the first visible window
# whose name matches, waiting at most TENTHS tenths of a second (default 100,
# ten seconds); fails when the program ended.
wait_for_window() {
  local id=""
  for _ in $(seq 1 "${2:-100}"); do
    id="$(xdotool search --onlyvisible --name "$1" 2> /dev/null | head -n 1)" || true
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$program_pid" 2> /dev/null || break
    sleep 0.1
  done
  cat "$work/stderr" >&2
  fail "no window named '$1'"
}

# click WINDOW X Y: a left click at client coordinates.
click() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 0.2
}

# shown_text WINDOW LEFT RIGHT Y: the text of the box at row Y whose text
# lies between LEFT and RIGHT, as a player reads it: dragged over with the
# mouse, which puts it in the X primary selection. Prints "(nothing)" when
# nothing was selected.
shown_text() {
  local window="$1" left="$2" right="$3" y="$4"
  printf '(nothing)' | xclip -selection primary
  xdotool mousemove --window "$window" "$left" "$y" mousedown 1
  xdotool mousemove --window "$window" "$right" "$y"
  xdotool mouseup 1
  sleep 0.2
  xclip -o -selection primary
}

# copied_history MAIN_WINDOW TITLE: Ctrl+H in the main window opens the
# window titled TITLE; Ctrl+A, Ctrl+C there copy its rows. Prints the
# clipboard.
copied_history() {
  local main="$1" title="$2"
  printf '(nothing)' | xclip -selection clipboard
  xdotool windowfocus --sync "$main" key ctrl+h
  local history
  history="$(wait_for_window "^$title\$")"
  xdotool windowfocus --sync "$history"
  sleep 0.3
  xdotool key ctrl+a ctrl+c
  sleep 0.3
  xclip -o -selection clipboard
}

# screen_pixel X Y: "R G B" of the screen pixel at X, Y, read from the
# frame buffer Xvfb keeps in its file (an XWD image: a header of the size
# its first word gives, the colour map, then rows of 32-bit pixels, blue
# first when the byte order is 0).
screen_pixel() {
  local x="$1" y="$2"
  word() {
    od -An -tu1 -j "$1" -N4 "$xvfb_screen" |
      awk '{ print (($1 * 256 + $2) * 256 + $3) * 256 + $4 }'
  }
  local header ncolors line byte_order
  header="$(word 0)" byte_order="$(word 28)" line="$(word 48)" ncolors="$(word 76)"
  od -An -tu1 -j $((header + ncolors * 12 + y * line + x * 4)) -N4 "$xvfb_screen" |
    awk -v lsb="$([ "$byte_order" = 0 ] && echo 1 || echo 0)" \
      '{ if (lsb) print $3, $2, $1; else print $2, $3, $4 }'
}

# window_origin WINDOW: "X Y", the window's place on the screen.
window_origin() {
  xdotool getwindowgeometry --shell "$1" | awk -F= '
    $1 == "X" { x = $2 } $1 == "Y" { y = $2 } END { print x, y }'
}

# Windows programs under Wine on the virtual screen.

# wine_window NAME: like wait_for_window, with the time a Wine program takes
# to show its first window in a new prefix.
wine_window() {
  wait_for_window "$1" 300
}
# wine_copied_history MAIN_WINDOW TITLE: as copied_history, waiting for Wine
# to hand the Windows clipboard to X (a second or so); without CRs. Then
# closes the history window with Alt+F4, as a player does before closing the
# program: without a window manager Wine keeps its own active window (the
# last one opened) and sends it the keys whichever X window has the focus.
wine_copied_history() {
  local main="$1" title="$2" history copied=""
  printf '(nothing)' | xclip -selection clipboard
  xdotool windowfocus --sync "$main" key ctrl+h
  history="$(wine_window "^$title\$")"
  sleep 1
  xdotool windowfocus --sync "$history" key ctrl+a ctrl+c
  for _ in $(seq 1 100); do
    copied="$(xclip -o -selection clipboard 2> /dev/null || true)"
    [ -n "$copied" ] && [ "$copied" != "(nothing)" ] && break
    sleep 0.1
  done
  tr -d '\r' <<< "$copied"
  xdotool windowfocus --sync "$history" key alt+F4
  for _ in $(seq 1 100); do
    [ -z "$(xdotool search --onlyvisible --name "^$title\$" 2> /dev/null)" ] && return 0
    sleep 0.1
  done
  fail "Alt+F4 did not close $title"
}
