#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# installer_test.sh SETUP.exe: the installer under Wine, for the current user: it installs the
# programs (which then run), the Start-menu entry and the .zml association; run again, it
# installs over the same folder; the uninstaller refuses while the window runs, and then
# removes what was installed, leaving the user's own files and settings.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/config.bash"
source "$here/wine.bash"
setup="$(realpath "$1")"
wine_ready
work="$(mktemp -d)"
xvfb_pid=""
window_pid=""
cleanup() {
    [ -n "$window_pid" ] && kill "$window_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf -- "$work"
}
trap cleanup EXIT
fail() {
    echo "installer_test: $*" >&2
    exit 1
}
reg_value() { # KEY VALUE: the registry value's data, empty when there is none
    "$wine_program" reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
unix_path() { winepath -u "$1" 2>/dev/null | tr -d '\r'; }

"$wine_program" "$setup" /S /CurrentUser
wineserver -w
instdir_win="$(reg_value 'HKCU\Software\ZQ572' InstallLocation)"
[ -n "$instdir_win" ] || fail "no InstallLocation after the install"
instdir="$(unix_path "$instdir_win")"
for f in zq572.exe zq572ctl.exe zq572-sim.exe uninstall.exe installed.txt qt.conf platforms/qwindows.dll help; do
    [ -e "$instdir/$f" ] || fail "$f was not installed in $instdir"
done
"$wine_program" reg query 'HKCU\Software\Classes\.zml' 2>/dev/null | grep -q ZQ572.Configuration ||
    fail ".zml is not associated"
"$wine_program" reg query 'HKCU\Software\Classes\ZQ572.Configuration\shell\open\command' |
    grep -qF '\zq572.exe" "%1"' || fail ".zml does not open in zq572.exe"
programs_win="$("$wine_program" cmd /c echo '%APPDATA%' | tr -d '\r')"
start_menu="$(unix_path "$programs_win")/Microsoft/Windows/Start Menu/Programs"
ls "$start_menu"/*ZQ-572*.lnk >/dev/null 2>&1 || fail "no Start-menu entry in $start_menu"
"$wine_program" "$instdir/zq572ctl.exe" new "$(windows_path "$work/new.zml")" >/dev/null ||
    fail "the installed zq572ctl.exe does not run"
[ -s "$work/new.zml" ] || fail "the installed zq572ctl.exe wrote no file"
echo "installed for the current user in $instdir_win"

# Files of the user's that the uninstall must leave: a settings file beside the program's
# own settings, and a configuration the user keeps in the program's folder.
appdata="$(unix_path "$programs_win")/zq572"
mkdir -p "$appdata"
echo "kept" >"$appdata/users-own.txt"
cp "$work/new.zml" "$instdir/users-own.zml"

"$wine_program" "$setup" /S /CurrentUser
wineserver -w
[ "$(reg_value 'HKCU\Software\ZQ572' InstallLocation)" = "$instdir_win" ] ||
    fail "the second install went elsewhere"
[ -e "$instdir/users-own.zml" ] || fail "the second install lost the user's file"
echo "installed again over the same folder"

start_xvfb "$work/xvfb.log"
"$wine_program" "$instdir/zq572.exe" --no-splash --settings-folder "$(windows_path "$work/s")" \
    --data-folder "$(windows_path "$work/d")" >/dev/null 2>&1 &
window_pid=$!
# The window names its mutex first thing; Wine takes a few seconds to start a Qt program.
sleep 12
status=0
"$wine_program" "$instdir/uninstall.exe" /S "_?=$instdir_win" || status=$?
((status != 0)) || fail "the uninstaller ran while the window was open"
[ -e "$instdir/zq572.exe" ] || fail "the refused uninstall removed files"
echo "the uninstall is refused while the window runs (exit status $status)"
kill "$window_pid"
wait "$window_pid" 2>/dev/null || true
window_pid=""
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true

"$wine_program" "$instdir/uninstall.exe" /S "_?=$instdir_win"
wineserver -w
rm -f "$instdir/uninstall.exe" # run in place (_?=), it cannot remove itself
for f in zq572.exe zq572ctl.exe installed.txt qt.conf platforms help; do
    [ ! -e "$instdir/$f" ] || fail "$f is still there after the uninstall"
done
[ -e "$instdir/users-own.zml" ] || fail "the uninstall removed the user's configuration"
[ -e "$appdata/users-own.txt" ] || fail "the uninstall removed the user's settings"
! ls "$start_menu"/*ZQ-572*.lnk >/dev/null 2>&1 || fail "the Start-menu entry is still there"
! "$wine_program" reg query 'HKCU\Software\Classes\ZQ572.Configuration' >/dev/null 2>&1 ||
    fail "the file type is still registered"
echo "uninstalled: the programs are gone, the user's files stayed"

# For all users of the PC (Wine's user may install there): Program Files and the machine's
# registry, and out again.
"$wine_program" "$setup" /S /AllUsers
wineserver -w
all_win="$(reg_value 'HKLM\Software\ZQ572' InstallLocation)"
[[ "$all_win" == *"Program Files"* ]] || fail "an install for all users went to '$all_win'"
all_dir="$(unix_path "$all_win")"
[ -e "$all_dir/zq572.exe" ] || fail "nothing installed in $all_win"
"$wine_program" reg query 'HKLM\Software\Classes\ZQ572.Configuration\shell\open\command' \
    >/dev/null 2>&1 || fail ".zml is not associated for all users"
"$wine_program" "$all_dir/uninstall.exe" /S /AllUsers "_?=$all_win"
wineserver -w
[ ! -e "$all_dir/zq572.exe" ] || fail "the uninstall for all users left the programs"
echo "installed for all users in $all_win and uninstalled"
