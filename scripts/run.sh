#!/usr/bin/env bash
# Installs what is missing, builds, starts the radio emulator on a pseudo-terminal and reads it
# with the program: what a dealer sees with a radio on the cable. With arguments, runs
# zq572ctl with them instead; the argument @radio stands for the emulated radio's port:
#     scripts/run.sh write --port @radio my.zml
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
scripts/setup.sh
scripts/build.sh build
work=$(mktemp -d)
build/sim/zq572-sim --link "$work/radio" --save "$work/radio.bin" &
sim=$!
trap 'kill $sim 2>/dev/null; wait $sim 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -e "$work/radio" ] && break; sleep 0.1; done
export RADIO="$work/radio"

if (($#)); then
    args=()
    for a in "$@"; do [ "$a" = "@radio" ] && args+=("$RADIO") || args+=("$a"); done
    build/cli/zq572ctl "${args[@]}"
    exit
fi
echo "Reading the emulated radio at $RADIO ..."
build/cli/zq572ctl read --port "$RADIO" --out "$work/radio.zml"
build/cli/zq572ctl show "$work/radio.zml"
build/cli/zq572ctl print "$work/radio.zml" --pdf "$work/report.pdf"
echo "Saved: $work/radio.zml, report: $work/report.pdf"
