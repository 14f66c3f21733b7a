#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# fuzz.sh [SECONDS [libFuzzer options...]]: builds the fuzz targets with clang (libFuzzer) and
# runs each for a bounded time (default 60 s each, or ZQ_FUZZ_SECONDS; 0 for no time limit): the
# configuration-file reader from the golden files, the channel plan import from the plans in
# tests/files/plans, and a whole read from a scripted radio from the emulator's reads, each also
# from what its earlier runs found. The options go to every search. Fails when a fuzzer finds a
# crash, a leak, a hang or undefined behaviour; the input that found it is left in
# build-fuzz/artifacts/ and shown once more with full stacks.
#     scripts/fuzz.sh 0 -runs=10000000     # a long search, on one core
#
# The search runs in build-fuzz-search, with UndefinedBehaviorSanitizer but without
# AddressSanitizer, which took more than half of each run's time (a run makes hundreds of
# small allocations); every input it kept, the seeds included, is then run once more in
# build-fuzz, with AddressSanitizer and LeakSanitizer. A memory fault that changes nothing the
# search can see is found when an input that reaches it is replayed.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=${ZQ_FUZZ_BUILD:-$top/build-fuzz}
search=$dir-search
seconds=${1:-${ZQ_FUZZ_SECONDS:-60}}
if (($#)); then shift; fi

targets=(--target zml_open_fuzz --target channel_plan_import_fuzz --target read_fuzz)
flags="-fno-sanitize-recover=undefined -fno-omit-frame-pointer"
# configure DIR SANITIZERS: one build of the fuzz targets, everything in it built with them.
configure() {
    CC=clang CXX=clang++ cmake -S "$top" -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DBUILD_TESTING=OFF -DZQ_FUZZ=ON -DZQ_WERROR=OFF -DZQ_FUZZ_SANITIZERS="$2" \
        -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link -fsanitize=$2 $flags" >/dev/null
    cmake --build "$1" "${targets[@]}" --parallel "$(nproc)"
}
configure "$search" undefined
configure "$dir" address,undefined
mkdir -p "$dir/artifacts"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

# fuzz NAME PROGRAM MAX_LEN SEEDS...: one target's search, then its corpus replayed under
# AddressSanitizer. PROGRAM is the path within a build. libFuzzer adds what it finds to the
# first corpus folder: the seeds are copied there, out of the tree.
fuzz() {
    local name=$1 program=$2 max_len=$3
    shift 3
    local corpus="$dir/corpus/$name" started="$dir/fuzz-started-$name" status=0
    local limits=(-max_len="$max_len" -timeout=10 -rss_limit_mb=2048
        -artifact_prefix="$dir/artifacts/$name-")
    mkdir -p "$corpus"
    cp "$@" "$corpus"/
    touch "$started"
    echo "=== $name" >&2
    "$search/$program" "$corpus" -max_total_time="$seconds" -print_final_stats=1 "${limits[@]}" \
        "${options[@]}" || status=$?
    echo "=== $name: its corpus under AddressSanitizer" >&2
    "$dir/$program" "$corpus" -runs=0 "${limits[@]}" || status=$?
    if ((status)); then
        find "$dir/artifacts" -type f -name "$name-*" -newer "$started" -print0 |
            while IFS= read -r -d '' found; do
                echo "=== $found, replayed under AddressSanitizer" >&2
                "$dir/$program" "$found" || true
            done
    fi
    return "$status"
}

options=("$@")
status=0
fuzz zml_open_fuzz files/zml_open_fuzz 65536 "$top"/tests/files/golden/*.zml || status=1
fuzz channel_plan_import_fuzz files/channel_plan_import_fuzz 8192 \
    "$top"/tests/files/plans/*.csv || status=1
# A whole read's script is about 1.3 KB; the room beyond lets answers grow long.
fuzz read_fuzz tests/fuzz/read_fuzz 4096 "$top"/tests/fuzz/read_seeds/* || status=1
exit "$status"
