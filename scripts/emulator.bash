# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by run.sh and screenshot.sh, from the top of the tree after the build; not a command.
#
# start_emulator DIR [zq572-sim options...]: starts build/sim/zq572-sim with its port linked at
# DIR/radio, sets RADIO to that link once it is there, and stops the emulator when the script
# exits (stop_emulator does it earlier). Ends the script when the emulator does not come up.

emulator_pid=""

stop_emulator() {
    [ -n "$emulator_pid" ] || return 0
    kill "$emulator_pid" 2>/dev/null || true
    wait "$emulator_pid" 2>/dev/null || true
    emulator_pid=""
}

start_emulator() {
    local dir=$1 me
    me=$(basename "$0")
    shift
    build/sim/zq572-sim --link "$dir/radio" "$@" &
    emulator_pid=$!
    trap stop_emulator EXIT
    # The emulator makes its link once the terminal is ready; give it five seconds, and stop here
    # rather than let the utility report a missing radio that was never there.
    for _ in $(seq 50); do
        [ -e "$dir/radio" ] && break
        if ! kill -0 "$emulator_pid" 2>/dev/null; then
            local status=0
            wait "$emulator_pid" || status=$?
            emulator_pid=""
            echo "$me: the radio emulator stopped (exit status $status) before its port appeared" >&2
            exit 1
        fi
        sleep 0.1
    done
    if [ ! -e "$dir/radio" ]; then
        echo "$me: the radio emulator did not come up within 5 s (no $dir/radio)" >&2
        exit 1
    fi
    RADIO="$dir/radio"
    export RADIO
}

# write_port_map DIR: a settings folder of the window's own at DIR, whose ports.conf puts COM1
# (the port the window starts on) on the emulated radio, so that the user's own Zemlo.dat and
# ports.conf are neither read nor changed.
write_port_map() {
    mkdir -p "$1"
    printf 'COM1=%s\n' "$RADIO" >"$1/ports.conf"
}
