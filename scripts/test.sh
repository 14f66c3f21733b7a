#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test: once normally, once under
# AddressSanitizer and UndefinedBehaviorSanitizer, the tests that run threads once more under
# ThreadSanitizer, and the fuzzers (the file reader, the read) for a while.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
scripts/setup.sh
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"

# The radio's replies are awaited for a fixed number of milliseconds, as the radio's timing
# demands: an acknowledgement has 10 ms. The kernel's pty worker adds a few milliseconds now and
# then, and on a loaded machine (several emulators at once, a busy neighbour) the emulator's
# thread may wake late, so a reply can miss its window; a sanitizer slows the emulator five to
# fifteen times more. A real fault fails every run; such a miss does not come back on a second.
# So only the tests labelled realtime (those that talk to the emulator in real time) get up to
# three runs, every other test one, and each stage ends with the names of the tests that passed
# only on a retry: a name new there is a finding to look into, not noise.
#
# stage NAME BUILD_DIR [ctest options...]: one stage's tests. A realtime test that fails its
# first run is run again, up to twice, after the others; CTest's own list of the failed tests
# (LastTestsFailed.log) says which failed first and which still fail.
stage() {
    local name=$1 dir=$2
    shift 2
    local status=0 failed_log=$dir/Testing/Temporary/LastTestsFailed.log
    local first=() still=() retried=() test
    ctest --output-on-failure --test-dir "$dir" -LE realtime "$@" || status=1
    rm -f "$failed_log"
    if ! ctest --output-on-failure --test-dir "$dir" -L realtime "$@"; then
        # CTest writes the list only when tests ran and failed; without it the run itself failed.
        if [ -s "$failed_log" ]; then
            mapfile -t first < <(sed 's/^[0-9]*://' "$failed_log")
            echo "=== Running again the real-time tests that failed (stage $name)"
            if ! ctest --output-on-failure --test-dir "$dir" --rerun-failed \
                --repeat until-pass:2 "$@"; then
                status=1
                mapfile -t still < <(sed 's/^[0-9]*://' "$failed_log")
            fi
        else
            status=1
        fi
    fi
    for test in "${first[@]}"; do
        if ! printf '%s\n' "${still[@]}" | grep -qxF -- "$test"; then retried+=("$test"); fi
    done
    echo "Tests that passed only on a retry (stage $name):"
    if ((${#retried[@]})); then printf '    %s\n' "${retried[@]}"; else echo "    none"; fi
    return "$status"
}

scripts/build.sh build
stage plain build --parallel "$(nproc)"

scripts/build.sh build-asan -DZQ_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    stage ASan/UBSan build-asan --parallel "$(nproc)"

# ThreadSanitizer cannot share a build with AddressSanitizer; only the programs labelled threads
# need it, so only they are built. A label lost on the way must not pass as "no tests, no races".
scripts/build.sh build-tsan -DZQ_TSAN=ON --target zq_thread_tests
# Qt itself is not built with ThreadSanitizer: it paints on a thread pool of its own, synchronised
# in ways the sanitizer cannot see, so accesses made inside Qt's libraries are not judged; every
# access made by our own code still is. These tests run one at a time: each already keeps a core
# busy with its radio's thread beside its own.
TSAN_OPTIONS=ignore_noninstrumented_modules=1 \
    stage TSan build-tsan -L threads --no-tests=error

if [ -x scripts/fuzz.sh ]; then scripts/fuzz.sh; fi
echo "All tests passed."
