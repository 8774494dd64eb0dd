#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# What a web socket client costs the statically linked programs, by hand
# (not a test): builds the copies of the programs that link Qt WebSockets
# and open a QWebSocket (CMakeLists.txt beside this file) in the build
# folders of scripts/windows.sh and scripts/web.sh, and prints each program
# beside its copy and the limit a program that joins a table keeps to:
# each Windows .exe within 14 MB, the browser module within 4 MB gzipped
# (MB: a million bytes). Then the Windows copies, under Wine, open a web
# socket to a server of run.sh's own on loopback (loopback_server.py), plain
# and with TLS through Schannel, asking for the mqtt subprotocol, and the
# module's copy does the same, plain, in headless Chromium (probe.html; a
# page's TLS is the browser's own); the run fails if any does not open.
#
# Usage: bench/socket_size/run.sh [windows|web]   (both without one)
#
# Run scripts/windows.sh and scripts/web.sh first. Runs in the Debian 13
# build root, as they do.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
if [ -z "${VANTOR_BUILD_ROOT:-}" ]; then
  exec "$root/scripts/build_root.sh" bench/socket_size/run.sh "$@"
fi
source "$root/scripts/shell_helpers.sh"
platforms=("$@")
[ "${#platforms[@]}" -gt 0 ] || platforms=(windows web)
exe_limit=14000000
module_limit=4000000
failures=0

# A step's temporary folder, and the processes it started: cleanup stops
# them (and the Wine server of a Wine prefix there) and removes the folder,
# once each has ended: a browser told to stop still writes its profile
# there for a moment. Each gets five seconds, then is killed.
work=""
started=()
# still_running PID: whether the process runs (an ended one not yet waited
# for is no longer running).
still_running() {
  local state
  state="$(sed -n 's/.*) \(.\).*/\1/p' "/proc/$1/stat" 2> /dev/null)" || return 1
  [ -n "$state" ] && [ "${state:0:1}" != Z ]
}
cleanup() {
  local pid waited
  for pid in "${started[@]}"; do kill "$pid" 2> /dev/null || true; done
  for pid in "${started[@]}"; do
    waited=0
    while still_running "$pid" && [ "$waited" -lt 50 ]; do
      sleep 0.1
      waited=$((waited + 1))
    done
    kill -KILL "$pid" 2> /dev/null || true
    wait "$pid" 2> /dev/null || true
  done
  started=()
  if [ -n "$work" ]; then
    if [ -d "$work/wine" ]; then
      WINEPREFIX="$work/wine" /usr/lib/wine/wineserver64 -k 2> /dev/null || true
    fi
    rm -rf "$work"
  fi
  work=""
}
trap cleanup EXIT

# start_server VARIABLE COMMAND...: starts a server that prints its port on
# its first line, in the background; sets VARIABLE to the port and
# server_pid to its process (which cleanup stops), or ends the run if no
# port came within ten seconds.
start_server() {
  local variable="$1"; shift
  local port_file
  port_file="$(mktemp)"
  "$@" > "$port_file" &
  server_pid=$!
  started+=("$server_pid")
  local waited=0
  until [ -s "$port_file" ] || [ "$waited" -ge 100 ]; do
    sleep 0.1
    waited=$((waited + 1))
  done
  local first_line
  first_line="$(head -n 1 "$port_file")"
  rm -f "$port_file"
  [ -n "$first_line" ] || { echo "the server ($*) did not start" >&2; exit 1; }
  printf -v "$variable" '%s' "$first_line"
}

# size_line NAME FILE [LIMIT]: one line of the table, in bytes.
size_line() {
  printf '  %-32s %10s bytes' "$1" "$(stat -c %s "$2")"
  if [ -n "${3:-}" ]; then
    printf '   limit %10s' "$3"
    [ "$(stat -c %s "$2")" -le "$3" ] || { printf '   OVER'; failures=$((failures + 1)); }
  fi
  printf '\n'
}

windows() {
  local build="$root/build/windows/build" out="$root/build/windows"
  [ -f "$build/CMakeCache.txt" ] || { echo "no $build: run scripts/windows.sh first" >&2; exit 2; }
  "$root/scripts/install_packages.sh" --also openssl
  local programs=()
  mapfile -t programs < <(cut -d' ' -f1 "$build/programs.txt")
  local targets=()
  for program in "${programs[@]}"; do targets+=("${program}_socket"); done
  quietly "$out/socket_size.log" cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]}"
  echo "Windows programs, and their copies with Qt Network, Qt WebSockets and TLS:"
  for program in "${programs[@]}"; do
    size_line "$program.exe" "$build/bin/$program.exe"
    size_line "${program}_socket.exe" "$build/bin/${program}_socket.exe" "$exe_limit"
  done

  # A certificate authority of its own, which the probe is told to trust,
  # and the server's certificate for 127.0.0.1 signed by it.
  work="$(mktemp -d)"
  (
    cd "$work"
    openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=probe-authority \
      -keyout ca.key -out ca.pem
    openssl req -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -keyout server.key -out server.csr
    printf 'subjectAltName=IP:127.0.0.1\nextendedKeyUsage=serverAuth\n' > server.ext
    openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -days 2 \
      -extfile server.ext -out server.pem
    # The server sends its whole chain, as a broker behind a real
    # authority's certificate does.
    cat ca.pem >> server.pem
  ) > "$out/socket_size.log" 2>&1 || { tail -n 20 "$out/socket_size.log"; exit 1; }
  mkdir -p "$work/fonts"
  cp /usr/share/fonts/truetype/liberation/*.ttf "$work/fonts/"

  local scheme
  for scheme in ws wss; do
    local tls=()
    [ "$scheme" = wss ] && tls=(--tls "$work/server.pem" "$work/server.key")
    local port
    start_server port python3 "$root/bench/socket_size/loopback_server.py" "${tls[@]}" --seconds 300
    for program in "${programs[@]}"; do
      local status=0
      (cd "$build/bin" && env -u DISPLAY WINEPREFIX="$work/wine" WINEDEBUG=-all \
        WINEDLLOVERRIDES="mscoree,mshtml=" WINEQT_QPA_PLATFORM=offscreen \
        WINEQT_QPA_FONTDIR="Z:$work/fonts" \
        VANTOR_SOCKET_PROBE="$scheme://127.0.0.1:$port/" \
        VANTOR_SOCKET_PROBE_CA="Z:$work/ca.pem" \
        timeout -k 10 120 /usr/lib/wine/wine64 "./${program}_socket.exe") \
        > "$work/probe.log" 2>&1 || status=$?
      printf '  %-32s %s\n' "${program}_socket.exe $scheme://" \
        "$(grep '^socket probe:' "$work/probe.log" | sed 's/^socket probe: //' | paste -sd ';' | sed 's/;/; /g')"
      if [ "$status" -ne 0 ]; then
        echo "  (exit status $status)"
        tail -n 20 "$work/probe.log"
        failures=$((failures + 1))
      fi
    done
    kill "$server_pid" 2> /dev/null || true
    wait "$server_pid" 2> /dev/null || true
  done
  cleanup
}

web() {
  local build="$root/build/web-build"
  [ -f "$build/CMakeCache.txt" ] || { echo "no $build: run scripts/web.sh first" >&2; exit 2; }
  "$root/scripts/install_packages.sh" --also chromium
  local qt
  qt="$("$root/scripts/qt_for.sh" web --check)"
  export EMSDK="$qt/emsdk"
  export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
  quietly "$build/socket_size.log" cmake --build "$build" --parallel 2 --target TableAids TableAids_socket
  echo "The browser module, and its copy with Qt Network and Qt WebSockets:"
  local module gzipped
  for module in TableAids TableAids_socket; do
    size_line "$module.wasm" "$build/bin/$module.wasm"
    gzipped="$(mktemp)"
    gzip -9c "$build/bin/$module.wasm" > "$gzipped"
    if [ "$module" = TableAids ]; then
      size_line "$module.wasm gzipped" "$gzipped"
    else
      size_line "$module.wasm gzipped" "$gzipped" "$module_limit"
    fi
    rm -f "$gzipped"
  done

  # The module's copy in Chromium, its page and files served on loopback.
  work="$(mktemp -d)"
  mkdir -p "$work/site"
  cp "$build/bin/TableAids_socket.js" "$build/bin/TableAids_socket.wasm" \
    "$build/bin/TableAids_socket.data" "$qt/plugins/platforms/qtloader.js" \
    "$root/bench/socket_size/probe.html" "$work/site/"
  local site_port server_port
  start_server site_port python3 -u -c 'import http.server, functools, sys
class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass
handler = functools.partial(Quiet, directory=sys.argv[1])
with http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler) as server:
    print(server.server_address[1], flush=True)
    server.serve_forever()' "$work/site"
  start_server server_port python3 "$root/bench/socket_size/loopback_server.py" --seconds 120
  : > "$work/chromium.log"
  /usr/bin/chromium --headless --no-sandbox --disable-gpu --enable-logging=stderr --v=0 \
    --user-data-dir="$work/profile" \
    "http://127.0.0.1:$site_port/probe.html?ws://127.0.0.1:$server_port/" \
    > "$work/chromium.log" 2>&1 &
  started+=("$!")
  local waited=0
  until grep -q 'socket probe: \(open\|error\|no answer\)' "$work/chromium.log" || [ "$waited" -ge 60 ]; do
    sleep 1
    waited=$((waited + 1))
  done
  local said
  said="$(grep -o 'socket probe: [^"]*' "$work/chromium.log" | sed 's/^socket probe: //' | paste -sd ';' | sed 's/;/; /g')"
  printf '  %-32s %s\n' "TableAids_socket in Chromium ws://" "${said:-nothing within $waited s}"
  if ! grep -q "socket probe: open, subprotocol 'mqtt'" "$work/chromium.log"; then
    tail -n 20 "$work/chromium.log"
    failures=$((failures + 1))
  fi
  cleanup
}

for platform in "${platforms[@]}"; do
  case "$platform" in
    windows | web) "$platform" ;;
    *) echo "Usage: $0 [windows|web]" >&2; exit 2 ;;
  esac
done
echo "$failures over a limit or failed"
[ "$failures" -eq 0 ]
