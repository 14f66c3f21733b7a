#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tests the Windows build under Wine:
#   1. every test program that needs no pseudo-terminal, as a Windows .exe;
#   2. zq572ctl.exe reading and writing (with --verify) the Linux emulator through Wine's COM5,
#      compared byte for byte with the Linux zq572ctl, every pause checked against its minimum;
#   3. the installer: installed for the current user, run twice, uninstalled;
#   4. the window: a picture of it after reading the demo radio (build-windows/window.png).
# Needs scripts/windows/setup.sh and build.sh run first; builds the Linux emulator if missing.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/config.bash"
source "$here/wine.bash"
cd "$repo"

out=build-windows
version="$(sed -n 's/^project(zq572 VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
stage="$out/stage/zq572-$version"
[ -x "$stage/zq572ctl.exe" ] || {
    echo "No Windows build in $out: run scripts/windows/build.sh first" >&2
    exit 1
}
wine_ready

echo "== Windows test programs under Wine"
# Windows' own platform draws the tests' windows, on a virtual display.
xvfb_pid=""
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null' EXIT
start_xvfb "$out/xvfb.log"
# A test whose program crashed on start (a DLL missing) would fail here, not pass.
ctest --test-dir "$out/build" --output-on-failure --timeout 600 -j "${ZQ572_JOBS:-2}"
kill "$xvfb_pid"
xvfb_pid=""
unset DISPLAY
# The console's Ctrl+C needs a console, which Wine gives a program on a terminal: the test
# skips itself under ctest, and runs here on a pseudo-terminal of its own.
console_log="$out/console_test.log"
script -qec "$wine_program $(printf %q "$out/build/cli_console_tests.exe")" /dev/null \
    >"$console_log" 2>&1 || {
    cat "$console_log"
    exit 1
}
# Wine's console draws through the terminal's escape sequences, between the letters too.
console_text="$(sed 's/\x1b\[[0-9;?]*[A-Za-z]//g' "$console_log" | tr -d '\r')"
grep -aq "PASSED" <<<"$console_text" && ! grep -aq "SKIPPED" <<<"$console_text" || {
    cat "$console_log"
    echo "the console test did not run" >&2
    exit 1
}
echo "cli_console_tests: passed on a console"

echo "== zq572ctl.exe against the emulator through COM5"
scripts/setup.sh
scripts/build.sh build --target zq572-sim --target zq572ctl --target ideal_timeline
"$here/serial_e2e.sh" "$stage" "$out/e2e"

echo "== The installer"
"$here/installer_test.sh" "$out/zq572-$version-setup.exe"

echo "== The window"
"$here/screenshot.sh" "$out/window.png"
echo "Windows tests passed"
