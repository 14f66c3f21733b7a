#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, starts the radio emulator as the demo radio on a
# pseudo-terminal and opens the window on it: what a dealer sees with a radio on the cable.
# 读频(&R) reads it. Without a display it reads the radio with zq572ctl instead, shows what it
# holds and prints the report to a PDF. With arguments, runs zq572ctl with them; the argument
# @radio stands for the emulated radio's port:
#     scripts/run.sh write --port @radio my.zml
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
scripts/setup.sh
scripts/build.sh build
work=$(mktemp -d)
# shellcheck source=scripts/emulator.bash
source scripts/emulator.bash
start_emulator "$work" --demo --save "$work/radio.bin"

if (($#)); then
    args=()
    for a in "$@"; do [ "$a" = "@radio" ] && args+=("$RADIO") || args+=("$a"); done
    build/cli/zq572ctl "${args[@]}"
    exit
fi

window=build/app/zq572
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run.sh: no display (neither DISPLAY nor WAYLAND_DISPLAY is set): the command-line demo instead of the window"
elif [ ! -x "$window" ]; then
    echo "run.sh: the window is not built ($window is missing): the command-line demo instead"
else
    write_port_map "$work/settings"
    echo "Opening the window on the demo radio at $RADIO (COM1); 读频(&R) reads it."
    "$window" --settings-folder "$work/settings" --data-folder "$work/data"
    exit
fi

echo "Reading the emulated radio at $RADIO ..."
build/cli/zq572ctl read --port "$RADIO" --out "$work/radio.zml"
build/cli/zq572ctl show "$work/radio.zml"
build/cli/zq572ctl print "$work/radio.zml" --pdf "$work/report.pdf"
echo "Saved: $work/radio.zml, report: $work/report.pdf"
