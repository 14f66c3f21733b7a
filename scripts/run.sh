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
# The emulator makes its link once the terminal is ready; give it five seconds, and stop here
# rather than let zq572ctl report a missing radio that was never there.
for _ in $(seq 50); do
    [ -e "$work/radio" ] && break
    if ! kill -0 "$sim" 2>/dev/null; then
        status=0
        wait "$sim" || status=$?
        echo "run.sh: the radio emulator stopped (exit status $status) before its port appeared" >&2
        exit 1
    fi
    sleep 0.1
done
if [ ! -e "$work/radio" ]; then
    echo "run.sh: the radio emulator did not come up within 5 s (no $work/radio)" >&2
    exit 1
fi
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
