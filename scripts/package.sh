#!/usr/bin/env bash
# package.sh [BUILD_DIR]: builds the programs (into build-package unless told) and the Debian
# package zq572_<version>_amd64.deb in that folder; prints the package's path.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$top/build-package}
"$top/scripts/setup.sh" >&2
cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$dir" --parallel "$(nproc)" --target zq572 zq572ctl zq572-sim >&2
(cd "$dir" && cpack -G DEB >&2)
ls "$dir"/zq572_*_amd64.deb
