#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# screenshot.sh OUT.png: a picture of the main window once it has read the demo radio, made
# without a display. Installs what is missing, builds, starts zq572-sim --demo on a
# pseudo-terminal in a temporary folder and runs the window offscreen with --screenshot, on a
# settings folder of its own whose ports.conf puts COM1 on the emulated radio.
set -euo pipefail
usage() {
    echo "usage: $0 OUT.png" >&2
    echo "  a picture of the main window after reading the demo radio; no display needed" >&2
    exit 2
}
(($# == 1)) || usage
case $1 in -*) usage ;; *.png) ;; *) usage ;; esac
# The window runs from the top of the tree: a relative path is the caller's.
out=$(realpath -m -- "$1")
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
scripts/setup.sh
scripts/build.sh build
window=build/app/zq572
if [ ! -x "$window" ]; then
    echo "screenshot.sh: the window is not built ($window is missing)" >&2
    exit 1
fi

work=$(mktemp -d)
# shellcheck source=scripts/emulator.bash
source scripts/emulator.bash
start_emulator "$work" --demo
write_port_map "$work/settings"
mkdir -p "$(dirname "$out")"
rm -f -- "$out"
# Qt wants a private runtime folder and warns without one.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
fi

# The window sizes itself to its screen: the picture is taken on a common laptop screen, where
# nothing has to scroll (the offscreen platform's own screen is only 800 x 600).
printf '{"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}\n' \
    >"$work/screen.json"

# A read takes about 11 s; a window that never ends must not hold up a headless build forever.
status=0
QT_QPA_PLATFORM="offscreen:configfile=$work/screen.json" timeout 120 "$window" --no-splash --settings-folder "$work/settings" --data-folder "$work/data" \
    --screenshot "$out" || status=$?
stop_emulator
if ((status == 124)); then
    echo "screenshot.sh: the window did not finish within 120 s" >&2
    exit 1
fi
if ((status)) || [ ! -s "$out" ]; then
    echo "screenshot.sh: no picture (the window ended with exit status $status)" >&2
    exit 1
fi
rm -rf -- "$work"
echo "Picture of the window on the demo radio: $out"
