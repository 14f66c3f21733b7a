#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# screenshot.sh OUT.png: a picture of the Windows window, zq572.exe under Wine on a virtual X
# display (Xvfb, 1366 x 768), once it has read the demo radio through COM1 (Wine's COM1 put on
# the Linux emulator's pseudo-terminal), as 读频(&R) reads it. Needs scripts/windows/build.sh
# run first.
set -euo pipefail
(($# == 1)) && [[ $1 == *.png ]] || {
    echo "usage: $0 OUT.png" >&2
    exit 2
}
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/config.bash"
source "$here/wine.bash"
out="$(realpath -m -- "$1")"
cd "$repo"
version="$(sed -n 's/^project(zq572 VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
window="$repo/build-windows/stage/zq572-$version/zq572.exe"
[ -f "$window" ] || {
    echo "screenshot.sh: no $window: run scripts/windows/build.sh first" >&2
    exit 1
}
[ -x build/sim/zq572-sim ] || scripts/build.sh build --target zq572-sim
wine_ready

work="$(mktemp -d)"
# shellcheck source=scripts/emulator.bash
source scripts/emulator.bash
xvfb_pid=""
cleanup() {
    stop_emulator
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf -- "$work"
}
start_emulator "$work" --demo
trap cleanup EXIT
map_com_port 1 "$RADIO"

start_xvfb "$work/xvfb.log"

mkdir -p "$(dirname "$out")" "$work/settings" "$work/data"
rm -f -- "$out"
status=0
# As on a dealer's Chinese Windows: code page 936, Chinese texts.
LANG=zh_CN.UTF-8 timeout 180 "$wine_program" "$window" --no-splash --lang zh \
    --settings-folder "$(windows_path "$work/settings")" \
    --data-folder "$(windows_path "$work/data")" \
    --screenshot "$(windows_path "$out")" || status=$?
wineserver -w
if ((status)) || [ ! -s "$out" ]; then
    echo "screenshot.sh: no picture (zq572.exe ended with exit status $status)" >&2
    exit 1
fi
echo "Picture of the Windows window on the demo radio: $out"
