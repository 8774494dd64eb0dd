# Shared by the process-level tests: a temporary program directory holding a
# copy of the program and its data files, and a temporary home, so nothing
# touches the user's settings.
set -euo pipefail

fail() { echo "FAIL: $*" >&2; exit 1; }

# make_program_dir EXECUTABLE DIR: copies the program and the data files that
# lie beside it into DIR.
make_program_dir() {
  local executable="$1" dir="$2"
  mkdir -p "$dir"
  cp "$executable" "$dir/"
  cp "$(dirname "$executable")"/*.txt "$dir/"
}

# make_home DIR: an empty home with its own config and runtime directories.
make_home() {
  local dir="$1"
  mkdir -p "$dir/.config" "$dir/run"
  chmod 700 "$dir/run"
}

# run_in_home HOME SECONDS COMMAND...: runs COMMAND headless in HOME for at
# most SECONDS; returns its status (124 when it was still running).
run_in_home() {
  local home="$1" seconds="$2"
  shift 2
  HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/run" \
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
  Xvfb -displayfd 1 -screen 0 "${size}x24" -nolisten tcp -noreset \
    > "$dir/display" 2> "$dir/xvfb.err" &
  xvfb_pid=$!
  for _ in $(seq 1 100); do
    [ -s "$dir/display" ] && break
    sleep 0.1
  done
  [ -s "$dir/display" ] || { cat "$dir/xvfb.err" >&2; fail "Xvfb did not start"; }
  export DISPLAY=":$(head -n 1 "$dir/display")"
}
