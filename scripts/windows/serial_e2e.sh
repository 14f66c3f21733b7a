#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# serial_e2e.sh STAGE WORK: zq572ctl.exe (from STAGE) reads the demo radio and writes a file to
# it with --verify, through Wine's COM5 on the Linux emulator's pseudo-terminal; the Linux
# zq572ctl does the same against a fresh emulator. The files read, the radios' memories after
# the write and every byte on the line must be the same; every pause the Windows program makes
# must be at least its minimum, as the emulator stamps the bytes. Writes the figures to
# WORK/pauses.txt.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/config.bash"
source "$here/wine.bash"
cd "$repo"
stage="$(realpath "$1")"
work="$(realpath -m "$2")"
rm -rf "$work"
mkdir -p "$work"
wine_ready

sim_pid=""
stop_sim() {
    [ -n "$sim_pid" ] || return 0
    kill "$sim_pid" 2>/dev/null || true
    wait "$sim_pid" 2>/dev/null || true
    sim_pid=""
}
trap stop_sim EXIT

# start_sim NAME: the demo radio with its port linked at WORK/NAME.pty, tracing to NAME.trace
# and keeping its memory in NAME.img when it stops.
start_sim() {
    build/sim/zq572-sim --demo --link "$work/$1.pty" --trace "$work/$1.trace" \
        --save "$work/$1.img" >"$work/$1.sim.log" 2>&1 &
    sim_pid=$!
    for _ in $(seq 50); do
        [ -e "$work/$1.pty" ] && return 0
        sleep 0.1
    done
    echo "serial_e2e: the emulator did not come up" >&2
    exit 1
}

# run_linux / run_windows NAME ARGS...: zq572ctl ARGS on a fresh demo radio, in WORK.
linux_ctl="$repo/build/cli/zq572ctl"
run_linux() {
    local name=$1
    shift
    start_sim "linux-$name"
    (cd "$work" && "$linux_ctl" "$@" --port "$work/linux-$name.pty") >"$work/linux-$name.out" 2>&1
    stop_sim
}
run_windows() {
    local name=$1
    shift
    start_sim "windows-$name"
    map_com_port 5 "$work/windows-$name.pty"
    (cd "$work" && "$wine_program" "$stage/zq572ctl.exe" "$@" --port COM5) \
        >"$work/windows-$name.out" 2>&1 || {
        cat "$work/windows-$name.out" >&2
        return 1
    }
    stop_sim
}

run_linux read read --out linux.zml
run_windows read read --out windows.zml
cmp "$work/linux.zml" "$work/windows.zml"
echo "read: the files are identical ($(stat -c %s "$work/windows.zml") bytes)"

cp tests/files/golden/writable.zml "$work/to-write.zml"
run_linux write write --verify to-write.zml
run_windows write write --verify to-write.zml
cmp "$work/linux-write.img" "$work/windows-write.img"
echo "write --verify: the radios' memories are identical"

build/tests/tools/ideal_timeline read >"$work/ideal-read.txt"
build/tests/tools/ideal_timeline write "$work/to-write.zml" >"$work/ideal-write.txt"
python3 "$here/compare_traces.py" "$work" read write | tee "$work/pauses.txt"
