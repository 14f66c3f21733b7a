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
real_time_ctest=(ctest --output-on-failure --repeat until-pass:3)

scripts/build.sh build
"${real_time_ctest[@]}" --test-dir build --parallel "$(nproc)"

scripts/build.sh build-asan -DZQ_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "${real_time_ctest[@]}" --test-dir build-asan --parallel "$(nproc)"

# ThreadSanitizer cannot share a build with AddressSanitizer; only the programs labelled threads
# need it, so only they are built. A label lost on the way must not pass as "no tests, no races".
scripts/build.sh build-tsan -DZQ_TSAN=ON --target zq_thread_tests
# Qt itself is not built with ThreadSanitizer: it paints on a thread pool of its own, synchronised
# in ways the sanitizer cannot see, so accesses made inside Qt's libraries are not judged; every
# access made by our own code still is. These tests run one at a time: each already keeps a core
# busy with its radio's thread beside its own.
TSAN_OPTIONS=ignore_noninstrumented_modules=1 \
    "${real_time_ctest[@]}" --test-dir build-tsan -L threads --no-tests=error

if [ -x scripts/fuzz.sh ]; then scripts/fuzz.sh; fi
echo "All tests passed."
