#!/usr/bin/env bash
# fuzz.sh [SECONDS [libFuzzer options...]]: builds the configuration-file fuzz target with clang
# (libFuzzer, ASan, UBSan) into build-fuzz and runs it for a bounded time (default 60 s, or
# ZQ_FUZZ_SECONDS; 0 for no time limit), starting from the golden files and what earlier runs
# found. Fails when the fuzzer finds a crash, a leak or undefined behaviour; the input that found
# it is left in build-fuzz/artifacts/ and shown once more with full stacks.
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
cmake --build "$dir" --target zml_open_fuzz --parallel "$(nproc)"

# libFuzzer adds what it finds to the first corpus folder: keep the seeds out of the tree.
corpus="$dir/corpus"
mkdir -p "$corpus" "$dir/artifacts"
cp "$top"/tests/files/golden/*.zml "$corpus"/
started="$dir/fuzz-started"
touch "$started"

# Recording where every block was allocated took a sixth of each run's time, and filling every
# new block with a pattern much of the rest of the allocator's: a run makes thousands of small
# allocations. The search runs without both, and a finding is replayed with the stacks below.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:malloc_context_size=0:max_malloc_fill_size=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
status=0
"$dir/files/zml_open_fuzz" "$corpus" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$dir/artifacts/" "$@" || status=$?
if ((status)); then
    find "$dir/artifacts" -type f -newer "$started" -print0 |
        while IFS= read -r -d '' found; do
            echo "=== $found, replayed with allocation stacks" >&2
            ASAN_OPTIONS=detect_leaks=1 "$dir/files/zml_open_fuzz" "$found" || true
        done
fi
exit "$status"
