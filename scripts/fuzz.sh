#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# fuzz.sh [SECONDS [libFuzzer options...]]: builds the fuzz targets with clang (libFuzzer, ASan,
# UBSan) into build-fuzz and runs each for a bounded time (default 60 s each, or
# ZQ_FUZZ_SECONDS; 0 for no time limit): the configuration-file reader from the golden files,
# the channel plan import from the plans in tests/files/plans, and a whole read from a scripted
# radio from the emulator's reads, each also from what its earlier runs found. The options go
# to every one. Fails when a fuzzer finds a crash, a leak, a hang
# or undefined behaviour; the input that found it is left in build-fuzz/artifacts/ and shown
# once more with full stacks.
#     scripts/fuzz.sh 0 -runs=10000000     # a long search, on one core
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=${ZQ_FUZZ_BUILD:-$top/build-fuzz}
seconds=${1:-${ZQ_FUZZ_SECONDS:-60}}
if (($#)); then shift; fi

sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
CC=clang CXX=clang++ cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=OFF -DZQ_FUZZ=ON -DZQ_WERROR=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link $sanitizers" >/dev/null
cmake --build "$dir" --target zml_open_fuzz channel_plan_import_fuzz read_fuzz --parallel "$(nproc)"
mkdir -p "$dir/artifacts"

# Recording where every block was allocated took a sixth of each run's time, and filling every
# new block with a pattern much of the rest of the allocator's: a run makes thousands of small
# allocations. The search runs without both, and a finding is replayed with the stacks below.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:malloc_context_size=0:max_malloc_fill_size=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

# fuzz NAME PROGRAM MAX_LEN SEEDS...: one target's search. libFuzzer adds what it finds to the
# first corpus folder: the seeds are copied there, out of the tree.
fuzz() {
    local name=$1 program=$2 max_len=$3
    shift 3
    local corpus="$dir/corpus/$name" started="$dir/fuzz-started-$name" status=0
    mkdir -p "$corpus"
    cp "$@" "$corpus"/
    touch "$started"
    echo "=== $name" >&2
    "$program" "$corpus" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$dir/artifacts/$name-" \
        "${options[@]}" || status=$?
    if ((status)); then
        find "$dir/artifacts" -type f -name "$name-*" -newer "$started" -print0 |
            while IFS= read -r -d '' found; do
                echo "=== $found, replayed with allocation stacks" >&2
                ASAN_OPTIONS=detect_leaks=1 "$program" "$found" || true
            done
    fi
    return "$status"
}

options=("$@")
status=0
fuzz zml_open_fuzz "$dir/files/zml_open_fuzz" 65536 "$top"/tests/files/golden/*.zml || status=1
fuzz channel_plan_import_fuzz "$dir/files/channel_plan_import_fuzz" 8192 \
    "$top"/tests/files/plans/*.csv || status=1
# A whole read's script is about 1.3 KB; the room beyond lets answers grow long.
fuzz read_fuzz "$dir/tests/fuzz/read_fuzz" 4096 "$top"/tests/fuzz/read_seeds/* || status=1
exit "$status"
