#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# The Windows downloads as a player meets them, under Wine on a virtual X
# screen, in a fresh Wine prefix:
#   - the zip holds one folder with both programs, the six data files,
#     README.txt, the licence texts and the third-party notices (Windows
#     line ends), and the project's source archive, whose name and Qt's
#     source README.txt gives; the notices name the runtime libraries
#     linked in; each program is a 64-bit GUI program that imports only
#     Windows' own DLLs, none of Direct3D's (neither window draws with it),
#     and carries Qt's Windows styles, the icon and its version
#     information, which names its licences, and its table part with
#     Schannel TLS, within 14 MB;
#   - unzipped, each program starts; a draw and a Basic result are made with
#     the keyboard, Ctrl+H, Ctrl+A, Ctrl+C copy the history, and the copied
#     rows are the data files' lines for the card, row, sector and die roll
#     they name; a second Broadside is refused and, after OK, brings the
#     running one's window to the front; Broadside keeps its placement in
#     the registry;
#   - setup.exe /S installs both under Program Files with Start-menu entries
#     and an entry in Windows' installed programs; the installed programs
#     start, the source archive installed beside them is the zip's;
#     Uninstall.exe /S removes everything but the settings.
# Run by scripts/windows.sh, with the build's programs.txt (written by CMake:
# "<program> <width> <height> <data files...>").
# Usage: windows_downloads.sh ZIP SETUP_EXE PROGRAMS_TXT
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
zip_file="$1" setup_file="$2" programs_file="$3"
for tool in xdotool xclip unzip Xvfb x86_64-w64-mingw32-objdump; do
  command -v "$tool" > /dev/null || fail "$tool is needed"
done

work="$(mktemp -d)"
xvfb_pid="" program_pid=""
# Qt writes its messages to standard error, not only to the debugger.
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEQT_FORCE_STDERR_LOGGING=1
wine=/usr/lib/wine/wine64
end_test() {
  [ -z "$program_pid" ] || kill "$program_pid" 2> /dev/null || true
  /usr/lib/wine/wineserver64 -k 2> /dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2> /dev/null || true
  rm -rf "$work"
}
trap end_test EXIT
# Wine's view of a folder in the prefix, and a registry query.
drive_c="$WINEPREFIX/drive_c"
registry() { { "$wine" reg query "$@" 2> /dev/null || true; } | tr -d '\r'; }

# --- What the zip holds -----------------------------------------------------
folder="$(basename "$zip_file" .zip)"
version="$(sed -n 's/^project(.* VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../CMakeLists.txt")"
source_archive="vantor-table-aids-$version-source.tar.gz"
expected_files="LICENSE.txt LICENSE-LGPL-3.0.txt LICENSE-GPL-3.0.txt README.txt THIRD-PARTY-NOTICES.txt $source_archive"
while read -r program _ _ data_files; do
  expected_files="$expected_files $program.exe $data_files"
done < "$programs_file"
listed="$(unzip -Z1 "$zip_file" | grep -v '/$' | sort | tr '\n' ' ' | sed 's/ $//')"
[ "$listed" = "$(for f in $expected_files; do echo "$folder/$f"; done | sort | tr '\n' ' ' | sed 's/ $//')" ] ||
  fail "the zip holds: $listed"
mkdir -p "$drive_c/Games"
unzip -q "$zip_file" -d "$drive_c/Games"
player_dir="$drive_c/Games/$folder"
for text in README.txt LICENSE.txt LICENSE-LGPL-3.0.txt LICENSE-GPL-3.0.txt THIRD-PARTY-NOTICES.txt; do
  lines="$(wc -l < "$player_dir/$text")"
  crlf="$(grep -c $'\r$' "$player_dir/$text" || true)"
  [ "$lines" -gt 5 ] && [ "$lines" = "$crlf" ] || fail "$text: $crlf of $lines lines end in CR LF"
done
# What a player needs to relink the programs with another Qt: their source
# (the archive holds the Qt patches and options) and where Qt's is.
# (grep reads the whole list: with -q it would stop at the match and tar,
# cut off, would fail the pipe.)
tar -tzf "$player_dir/$source_archive" | grep -x "vantor-table-aids-$version/scripts/qt_for.sh" > /dev/null ||
  fail "$source_archive does not hold the source"
for words in "$source_archive" "https://snapshot.debian.org/package/qt6-base/" "scripts/windows.sh" \
    "History folder...\" in the main window's right-click menu" \
    "\"Table...\" in the main window's right-click menu" "wss://" "fingerprint"; do
  tr -d '\r' < "$player_dir/README.txt" | tr '\n' ' ' | grep -qF "$words" || fail "README.txt does not say \"$words\""
done
# The notices name the runtimes the linker took, each from its package.
for package in mingw-w64-x86-64-dev gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix libfast-float-dev; do
  grep -q "^$package " "$player_dir/THIRD-PARTY-NOTICES.txt" || fail "THIRD-PARTY-NOTICES.txt names no $package"
done

# Windows' own DLLs are those Wine provides in their place; the C and C++
# runtimes and Qt are inside the programs.
system_dlls="$(ls /usr/lib/x86_64-linux-gnu/wine/x86_64-windows/ | tr '[:upper:]' '[:lower:]')"
for program in Broadside Helmplot; do
  exe="$player_dir/$program.exe"
  headers="$(x86_64-w64-mingw32-objdump -p "$exe")"
  grep -q '^Subsystem.*(Windows GUI)' <<< "$headers" || fail "$program.exe is not a GUI program"
  grep -q '^Magic.*PE32+' <<< "$headers" || fail "$program.exe is not 64-bit"
  while read -r dll; do
    # Windows' API sets (api-ms-win-*) are names Windows resolves itself.
    [[ "$dll" == api-ms-win-* ]] && continue
    case "$(tr '[:upper:]' '[:lower:]' <<< "$dll")" in
      d3d*|dxgi*) fail "$program.exe imports $dll, but neither window draws with Direct3D" ;;
    esac
    grep -qx "$(tr '[:upper:]' '[:lower:]' <<< "$dll")" <<< "$system_dlls" ||
      fail "$program.exe imports $dll, which Windows does not provide"
  done < <(awk '/DLL Name:/ { print $3 }' <<< "$headers")
  # Windows' own look: Qt's modern Windows styles (Windows 11, and the one
  # before it) are linked in, or a window would fall back to the plain one.
  names="$(strings -a "$exe")"
  for style in QWindows11Style QWindowsVistaStyle; do
    grep -qx "$style" <<< "$names" || fail "$program.exe lacks the $style widget style"
  done
  # A table's part is inside, with Windows' own TLS for a wss:// broker,
  # and the whole stays within 14 MB.
  for class in vantor::TableSeatPlugin QSchannelBackend; do
    grep -qx "$class" <<< "$names" || fail "$program.exe lacks $class"
  done
  size="$(stat -c %s "$exe")"
  [ "$size" -le $((14 * 1024 * 1024)) ] || fail "$program.exe is $size bytes, over 14 MB"
  # The version information Explorer shows (UTF-16 in the resource).
  texts="$(strings -el "$exe")"
  for value in "Vantor table aids" "$program.exe" "$version" \
      "Licences: MIT (this program's own code), LGPL-3.0-only (Qt, linked in); the other parts' in THIRD-PARTY-NOTICES.txt"; do
    grep -qxF "$value" <<< "$texts" || fail "$program.exe's version information lacks '$value'"
  done
  # Every picture of the program icon is in it, as the .ico holds it.
  python3 - "$exe" "$(dirname "$0")/../data/icons/vantor.ico" <<'PY' || fail "$program.exe does not carry the icon"
import struct, sys
exe = open(sys.argv[1], "rb").read()
ico = open(sys.argv[2], "rb").read()
count = struct.unpack_from("<H", ico, 4)[0]
for i in range(count):
    size, offset = struct.unpack_from("<II", ico, 6 + 16 * i + 8)
    if ico[offset:offset + size] not in exe:
        sys.exit(1)
PY
  echo "$program.exe: 64-bit GUI program, $(du -k "$exe" | cut -f1) KB, imports only $(awk '/DLL Name:/ { print $3 }' <<< "$headers" | tr '\n' ' ')"
done

# --- The unzipped programs on a virtual screen -------------------------------
# The screen first: the prefix's desktop, made once by wineboot and kept
# for every later program, draws on the display it was made with, and one
# made without any display shows no program's window.
start_xvfb "$work" 1024x768
started=$SECONDS
"$wine" wineboot -i > /dev/null 2>&1
echo "a new Wine prefix in $((SECONDS - started)) s"

# start_wine_program WINDOWS_PATH: starts the program under Wine on the screen; its standard
# error goes to $work/stderr.
start_wine_program() {
  "$wine" "$1" 2> "$work/stderr" &
  program_pid=$!
}
# ended PID: whether the program PID ends within ten seconds.
ended() {
  for _ in $(seq 1 100); do
    kill -0 "$1" 2> /dev/null || return 0
    sleep 0.1
  done
  return 1
}
# close_program WINDOW: closes it as a player does (Alt+F4), then waits for
# the program to end.
close_program() {
  xdotool windowfocus --sync "$1" key alt+F4
  ended "$program_pid" || fail "the program did not end after Alt+F4"
  program_pid=""
}
# cells_of ROW: the tab-separated cells of a copied row, empty ones kept, in
# the array `cells` (read with IFS=tab would run empty cells together).
cells_of() { mapfile -t cells < <(tr '\t' '\n' <<< "$1"); }
# data_line FILE N: line N of a data file, without a CR.
data_line() { sed -n "${2}p" "$player_dir/$1" | tr -d '\r'; }

start_wine_program "C:\\Games\\$folder\\Broadside.exe"
window="$(wine_window "$broadside_title")"
sleep 1
# Focus starts on the first firing ship: Battleship firing, at a
# battleship, at short range, gunnery factor 20, and Enter draws.
xdotool windowfocus --sync "$window"
xdotool key space Tab space Tab space Tab
xdotool type --delay 30 "20"
xdotool key Return
sleep 0.5
copied="$(wine_copied_history "$window" "Broadside History")"
draw="$(awk -F'\t' '$2 == "Draw"' <<< "$copied")"
[ "$(wc -l <<< "$draw")" = 1 ] && [ -n "$draw" ] || { echo "$copied" >&2; fail "the copied history holds no single draw"; }
cells_of "$draw"
firing="${cells[2]}" target="${cells[3]}" range="${cells[4]}" factor="${cells[5]}"
card="${cells[6]}" row="${cells[7]}" hull="${cells[8]}" special="${cells[9]-}"
[ "$firing/$target/$range/$factor" = "Battleship (BB)/Battleship (BB)/Short/20" ] ||
  fail "the draw was made with $firing/$target/$range/$factor"
# A battleship card: 7 rows and its special text; the hull boxes against a
# battleship at short range are the tenth number of the row.
card_line=$(((card - 1) * 8))
[ "$special" = "$(data_line BBData.txt $((card_line + 8)))" ] ||
  fail "card $card's special damage is '$special' in the history"
if [ "$special" != Reshuffle ]; then
  [ "$hull" = "$(data_line BBData.txt $((card_line + row)) | cut -d, -f10)" ] ||
    fail "card $card, row $row: $hull hull boxes in the history"
fi
echo "Broadside.exe: drew card $card, row $row: $hull hull boxes, '$special', as BBData.txt says"
# A second Broadside is refused while this one runs, and after OK in its
# box the running copy's window comes back to the front, over its own
# history window, which had the keyboard. Without a window manager Wine
# gives the keys to the window in front whichever X window has the focus:
# Alt+F4 then closes the main window, and so the program (with the history
# window in front it would close only that one).
first_pid="$program_pid"
xdotool windowfocus --sync "$window" key ctrl+h
history="$(wine_window "^Broadside History\$")"
xdotool mousemove --window "$history" 40 40 click 1
sleep 0.5
start_wine_program "C:\\Games\\$folder\\Broadside.exe"
second_pid="$program_pid"
box="$(wine_window "^Multiple Instance Error\$")"
xdotool windowfocus --sync "$box" key Return
ended "$second_pid" || fail "the refused Broadside kept running after OK"
program_pid="$first_pid"
sleep 1
xdotool key alt+F4
ended "$program_pid" ||
  fail "after OK the running Broadside's window was not in front (Alt+F4 did not close it)"
program_pid=""
echo "Broadside.exe: a second copy refused, and the running one in front after OK"
placement="$(registry 'HKCU\Software\Vantor\Broadside\Settings')"
grep -q 'MainLeft' <<< "$placement" || fail "no placement in the registry: $placement"

start_wine_program "C:\\Games\\$folder\\Helmplot.exe"
window="$(wine_window "$helmplot_title")"
sleep 1
# The Basic rules, Light ships and Bombardment are selected; Tab leaves the
# three groups for the sector box, and Enter there asks for the result.
xdotool windowfocus --sync "$window"
xdotool key Tab Tab Tab
xdotool type --delay 30 "5"
xdotool key Return
sleep 0.5
copied="$(wine_copied_history "$window" "Helmplot History")"
result="$(sed -n 2p <<< "$copied")"
cells_of "$result"
rules="${cells[1]}" sector="${cells[2]}" size="${cells[9]}" roll="${cells[10]}"
orders="${cells[11]}" side="${cells[12]-}"
[ "$rules/$sector/$size" = "Basic/5/Light" ] || { echo "$copied" >&2; fail "the result was for $rules/$sector/$size"; }
# Sector 5's lines come after 4 x 20; Light ships first.
line=$((4 * 20 + roll))
[ "$orders" = "$(data_line BMDOrdersData.txt "$line")" ] || fail "die roll $roll: orders '$orders' in the history"
[ "$side" = "$(data_line BMDHexData.txt "$line")" ] || fail "die roll $roll: hex side $side in the history"
echo "Helmplot.exe: sector 5, die roll $roll: '$orders', hex side $side, as the data files say"
close_program "$window"

# --- The installer -----------------------------------------------------------
installed="$drive_c/Program Files/Vantor table aids"
menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Vantor table aids"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vantor table aids'
cp "$setup_file" "$drive_c/setup.exe"
"$wine" 'C:\setup.exe' /S
/usr/lib/wine/wineserver64 -w
for file in $expected_files Uninstall.exe; do
  [ -f "$installed/$file" ] || fail "setup.exe /S did not install $file"
done
cmp -s "$installed/$source_archive" "$player_dir/$source_archive" ||
  fail "the installer's $source_archive is not the zip's"
for entry in Broadside Helmplot; do
  [ -f "$menu/$entry.lnk" ] || fail "no Start-menu entry $entry ($(ls "$menu" 2>&1))"
done
grep -q 'UninstallString' <<< "$(registry "$uninstall_key")" || fail "no entry in the installed programs"
echo "setup.exe /S installed $(ls "$installed" | wc -l) files, Start-menu entries $(ls "$menu" | tr '\n' ' ')"

for program in Broadside Helmplot; do
  start_wine_program "C:\\Program Files\\Vantor table aids\\$program.exe"
  case "$program" in
    Broadside) window="$(wine_window "$broadside_title")" ;;
    Helmplot) window="$(wine_window "$helmplot_title")" ;;
  esac
  sleep 1
  close_program "$window"
done
echo "both installed programs start and close"

"$wine" 'C:\Program Files\Vantor table aids\Uninstall.exe' /S
/usr/lib/wine/wineserver64 -w
# The uninstaller runs on from a copy of itself; give it a moment.
for _ in $(seq 1 100); do
  [ -e "$installed" ] || break
  sleep 0.1
done
[ ! -e "$installed" ] || fail "Uninstall.exe /S left $(ls -A "$installed")"
[ ! -e "$menu" ] || fail "Uninstall.exe /S left the Start-menu folder"
! grep -q 'UninstallString' <<< "$(registry "$uninstall_key")" || fail "the installed programs still list it"
vendor_key='HKLM\Software\The Vantor table aids developers'
! grep -q 'HKEY_' <<< "$(registry "$vendor_key" /s)" || fail "the uninstaller left $vendor_key"
grep -q 'MainLeft' <<< "$(registry 'HKCU\Software\Vantor\Broadside\Settings')" ||
  fail "the uninstaller removed the player's settings"
echo "Uninstall.exe /S removed the programs, the Start-menu entries and the entry in the installed programs; the settings stay"
