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
#     Before it is there, Broadside.exe does not get through.
#   - The zip unpacked into the prefix, and Broadside.exe started on a
#     virtual X screen with its settings saying it was at the table
#     "Friday" (wss://localhost:8443/) when it closed, the passphrase
#     remembered: it opens its Table dialog asking to join again, and
#     Enter there joins.
#   - A headless Linux Broadside device (table_fault_device) at the same
#     table on the plain ws:// listener: it sees the .exe's join and
#     commitments, draws with the .exe answering, and checks a draw made
#     in the .exe's window with the keyboard. The .exe's copied history
#     shows both draws checked; its table log holds the Linux device's
#     draw, and the Linux device's log the .exe's.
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

wine_table_test
wine=/usr/lib/wine/wine64
table_logs=("$work/broker.log" "$work/stderr")
partner_name="Broadside.exe"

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
python3 - "$tls/ca.pem" "$work/authority.reg" "$work/settings.reg" <<'PY'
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
def reg_file(path, key, values):
    with open(path, "w", encoding="utf-16", newline="\r\n") as reg:
        reg.write("Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\%s]\n" % key)
        for name, value in values.items():
            reg.write('"%s"=%s\n' % (name, value))
reg_file(sys.argv[2], "Software\\Microsoft\\SystemCertificates\\Root\\Certificates\\" + thumbprint,
         {"Blob": "hex:" + ",".join("%02x" % b for b in blob)})
reg_file(sys.argv[3], "Software\\Vantor\\Broadside\\table",
         {name: '"%s"' % value for name, value in settings.items()})
PY
# import_reg FILE: FILE into the prefix's registry, written once Wine ends.
import_reg() {
  "$wine" regedit /S 'Z:'"$(sed 's|/|\\|g' <<< "$1")"
  /usr/lib/wine/wineserver64 -w
}
import_reg "$work/settings.reg"
mkdir -p "$appdata/Vantor/Broadside/tables"
: > "$appdata/Vantor/Broadside/tables/seated"
mkdir -p "$drive_c/Games"
unzip -q "$zip_file" -d "$drive_c/Games"
folder="$(basename "$zip_file" .zip)"

# --- Broadside.exe at the table -----------------------------------------------
# start_and_join: starts Broadside.exe, which asks to join the table
# again, and presses Enter in its Table dialog. Sets window and dialog.
start_and_join() {
  "$wine" "C:\\Games\\$folder\\Broadside.exe" 2> "$work/stderr" &
  program_pid=$! partner_pid=$!
  window="$(wine_window "$broadside_title")"
  dialog="$(wine_window '^Table$')"
  sleep 1
  xdotool windowfocus --sync "$dialog" key Return
}
# Before the prefix trusts the authority, the broker's certificate is
# refused: Broadside.exe gets no connection through in the time a
# trusted one takes, a few seconds, nor its join to the Linux device.
start_and_join
sleep 10
! grep -q "as Anna-" "$work/broker.log" || fail "Broadside.exe connected without trusting the broker's authority"
! grep -q '/Anna/' "$work/bob/Bob.jsonl" || fail "Broadside.exe joined without trusting the broker's authority"
# Closed as a player closes it, the dialog first (Wine sends the keys to
# its own active window), so that its lock goes with it.
xdotool windowfocus --sync "$dialog" key Escape
sleep 1
xdotool windowfocus --sync "$window" key alt+F4
for _ in $(seq 1 100); do
  kill -0 "$program_pid" 2> /dev/null || break
  sleep 0.1
done
! kill -0 "$program_pid" 2> /dev/null || fail "Broadside.exe did not end after Alt+F4"
program_pid="" partner_pid=""
/usr/lib/wine/wineserver64 -w
echo "with no trust in the authority, Broadside.exe did not get through to the broker"
import_reg "$work/authority.reg"
start_and_join
echo "Broadside.exe, trusting the authority now, asked to join the table again, and Enter joined it"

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
# Both draws are in the .exe's history, each checked.
copied="$(wine_copied_history "$window" "Broadside History")"
for by in Bob Anna; do
  has_checked_row "$copied" Draw "$by" ||
    { echo "$copied" >&2; fail "Broadside.exe's copied history has no draw by $by, checked"; }
done
echo "both draws are in Broadside.exe's history, checked"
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
