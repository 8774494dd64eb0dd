#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# The downloaded Broadside.exe at a table on the Linux broker over TLS, as
# a club's remote table is reached: wss://, with Windows' own TLS
# (Schannel, which Wine carries out with GnuTLS).
#   - A certificate authority made for this run alone, and a certificate
#     it signed for localhost, with openssl in the test's folder; the
#     project's one-computer mosquitto configuration, with a WebSockets
#     listener beside it that speaks TLS with that certificate (certfile,
#     keyfile), in a network namespace with only loopback.
#   - A fresh Wine prefix whose current user trusts that authority: it is
#     in the user's root store in the prefix's registry, where Windows
#     keeps the roots a user added; nothing outside the prefix changes.
#   - The zip unpacked into the prefix, and Broadside.exe started on a
#     virtual X screen with its settings saying it was at the table
#     "Friday" (wss://localhost:8443/) when it closed, the passphrase
#     remembered: it opens its Table dialog asking to join again, and
#     Enter there joins.
#   - A headless Linux Broadside device (table_fault_device) at the same
#     table on the plain ws:// listener: it sees the .exe's join and
#     commitments, draws with the .exe answering, and checks a draw made
#     in the .exe's window with the keyboard. The .exe's table log holds
#     the Linux device's draw, and the Linux device's log the .exe's.
# Run by scripts/windows.sh.
# Usage: windows_downloads_table.sh ZIP LINUX_DEVICE
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/common.sh"
source "$here/table_common.sh"
in_private_network "$here/windows_downloads_table.sh" "$@"
zip_file="$1" device="$2"
for tool in xdotool unzip Xvfb openssl python3; do
  command -v "$tool" > /dev/null || fail "$tool is needed"
done

work="$(mktemp -d)"
xvfb_pid="" program_pid=""
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEQT_FORCE_STDERR_LOGGING=1
wine=/usr/lib/wine/wine64
end_test() {
  exec 3>&- 2> /dev/null || true
  for pid in "$program_pid" "$device_pid" "$broker_pid"; do
    [ -z "$pid" ] || kill "$pid" 2> /dev/null || true
  done
  /usr/lib/wine/wineserver64 -k 2> /dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2> /dev/null || true
  rm -rf "$work"
}
trap end_test EXIT
table_logs=("$work/broker.log" "$work/stderr")
device_gone() {
  if ! kill -0 "$device_pid" 2> /dev/null; then
    echo "the Linux device ended"
  elif [ -n "$program_pid" ] && ! kill -0 "$program_pid" 2> /dev/null; then
    echo "Broadside.exe ended"
  fi
}

# --- The authority, the broker's certificate and the broker ------------------
tls="$work/tls"
mkdir "$tls"
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Vantor test authority" \
  -keyout "$tls/ca.key" -out "$tls/ca.pem" \
  -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign \
  2> "$tls/openssl.log"
openssl req -newkey rsa:2048 -nodes -subj "/CN=localhost" \
  -keyout "$tls/server.key" -out "$tls/server.csr" 2>> "$tls/openssl.log"
printf '%s\n' "subjectAltName=DNS:localhost,IP:127.0.0.1,IP:::1" \
  "extendedKeyUsage=serverAuth" "basicConstraints=CA:FALSE" > "$tls/server.ext"
openssl x509 -req -in "$tls/server.csr" -CA "$tls/ca.pem" -CAkey "$tls/ca.key" \
  -CAcreateserial -days 2 -extfile "$tls/server.ext" -out "$tls/server.pem" \
  2>> "$tls/openssl.log"
# The broker may drop root's rights once it listens; it reads these first.
chmod 755 "$work" "$tls"
chmod 644 "$tls/server.key"
{
  cat "$try_broker_config"
  printf '%s\n' "" "listener 8443 lo" "protocol websockets" \
    "certfile $tls/server.pem" "keyfile $tls/server.key"
} > "$work/broker.conf"
start_broker "$work/broker.conf" "$work/broker.log" 8080 8443
echo | openssl s_client -connect 127.0.0.1:8443 -servername localhost -CAfile "$tls/ca.pem" \
  -verify_return_error > "$tls/s_client.log" 2>&1 ||
  { cat "$tls/s_client.log" >&2; fail "the broker's TLS listener did not verify with the test's authority"; }
start_device "$device" "$try_broker_url" Bob "$work/bob"
echo "mosquitto speaks TLS on 8443 with a certificate of the test's authority; the Linux device Bob opened a sitting"

# --- The prefix, trusting the authority, and Broadside.exe's settings ----------
start_xvfb "$work" 1024x768
"$wine" wineboot -i > /dev/null 2>&1
drive_c="$WINEPREFIX/drive_c"
appdata="$(ls -d "$drive_c"/users/*/AppData/Roaming | grep -v '/Public/' | head -n 1)"
[ -d "$appdata" ] || fail "the new prefix has no user's AppData"
# A root the user added is a key of its SHA-1 thumbprint under the user's
# SystemCertificates\Root; its "Blob" holds the certificate as one
# property (CERT_CERT_PROP_ID, 32) of a serialized store element:
# property id, encoding (X509_ASN_ENCODING, 1), length, then the DER bytes.
python3 - "$tls/ca.pem" "$work/prefix.reg" <<'PY'
import base64, hashlib, struct, sys
pem = open(sys.argv[1]).read()
der = base64.b64decode("".join(line for line in pem.splitlines() if "-----" not in line))
blob = struct.pack("<III", 32, 1, len(der)) + der
thumbprint = hashlib.sha1(der).hexdigest().upper()
settings = {
    "broker": "wss://localhost:8443/", "name": "Friday", "player": "Anna",
    "plays": "true", "remember": "true", "password": "",
    "passphrase": "Three ships at dawn",
}
with open(sys.argv[2], "w", encoding="utf-16", newline="\r\n") as reg:
    reg.write("Windows Registry Editor Version 5.00\n\n")
    reg.write("[HKEY_CURRENT_USER\\Software\\Microsoft\\SystemCertificates\\Root\\Certificates\\%s]\n" % thumbprint)
    reg.write('"Blob"=hex:%s\n\n' % ",".join("%02x" % b for b in blob))
    reg.write("[HKEY_CURRENT_USER\\Software\\Vantor\\Broadside\\table]\n")
    for name, value in settings.items():
        reg.write('"%s"="%s"\n' % (name, value))
PY
"$wine" regedit /S 'Z:'"$(sed 's|/|\\|g' <<< "$work/prefix.reg")"
/usr/lib/wine/wineserver64 -w
mkdir -p "$appdata/Vantor/Broadside/tables"
: > "$appdata/Vantor/Broadside/tables/seated"
mkdir -p "$drive_c/Games"
unzip -q "$zip_file" -d "$drive_c/Games"
folder="$(basename "$zip_file" .zip)"

# --- Broadside.exe at the table -----------------------------------------------
"$wine" "C:\\Games\\$folder\\Broadside.exe" 2> "$work/stderr" &
program_pid=$!
window="$(wait_for_window "$broadside_title" 300)"
dialog="$(wait_for_window '^Table$' 300)"
sleep 1
xdotool windowfocus --sync "$dialog" key Return
echo "Broadside.exe asked to join the table again, and Enter joined it"

# The Linux device draws once the .exe has joined and committed to its
# stream, and the .exe answers over wss://.
k="$(device_asks Anna)"
wait_for_device "^accepted Bob $k\$" 120
bob_log="$work/bob/Bob.jsonl"
for topic in join "commit/Bob/[0-9]+" "answer/Bob/$k"; do
  grep -qE "\"topic\":\"vantor/Friday/Anna/[^/\"]+/broadside/$topic\"" "$bob_log" ||
    { show_table_logs "${table_logs[@]}" "$bob_log"; fail "the Linux device's log holds no $topic from Anna"; }
done
echo "the Linux device saw Broadside.exe join and commit, and its draw $k was answered by it"

# A draw in the .exe's window, made with the keyboard once the dialog is
# closed: Battleship firing, at a battleship, at short range, gunnery
# factor 20, and Enter draws.
xdotool windowfocus --sync "$dialog" key Escape
sleep 1
xdotool windowfocus --sync "$window"
xdotool key space Tab space Tab space Tab
xdotool type --delay 30 "20"
xdotool key Return
wait_for_device '^accepted Anna [0-9]+$' 120
echo "Broadside.exe's draw is checked on the Linux device"
grep -qE '"topic":"vantor/Friday/Anna/[^/"]+/broadside/result/1"' "$bob_log" ||
  fail "the Linux device's log holds no result from Anna"
exe_log="$(find "$appdata/Vantor/Broadside" -name '*.jsonl' | head -n 1)"
[ -n "$exe_log" ] || fail "Broadside.exe keeps no table log"
grep -qE "\"topic\":\"vantor/Friday/Bob/[^/\"]+/broadside/result/$k\"" "$exe_log" ||
  { show_table_logs "$exe_log"; fail "Broadside.exe's table log holds no result $k from Bob"; }
! grep -q '^refused' "$work/bob/device.out" || {
  show_table_logs "$work/bob/device.out"
  fail "the Linux device refused a message"
}
echo "Broadside.exe played at a table over wss:// with Schannel: each draw checked by the other device, each in the other's log"
