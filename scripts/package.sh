#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# package.sh [BUILD_DIR]: makes the Debian package zq572_<version>_amd64.deb and prints its path.
# Without BUILD_DIR the programs are built for it in build-package (Release, no tests); a
# BUILD_DIR that is already configured (the tests' build) is packaged as it is, so nothing is
# compiled twice.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$top/build-package}
"$top/scripts/setup.sh" >&2
if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
fi
cmake --build "$dir" --parallel "$(nproc)" >&2
(cd "$dir" && cpack -G DEB >&2)
ls "$dir"/zq572_*_amd64.deb
