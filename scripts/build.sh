#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# build.sh DIR [cmake options...] [--target TARGET...]: configures (once) and builds the project
# into DIR; everything, or only the targets named.
set -euo pipefail
usage() {
    echo "usage: $0 DIR [cmake options...] [--target TARGET...]" >&2
    echo "  e.g. $0 build    or    $0 build-asan -DZQ_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug" >&2
    exit 2
}
(($#)) || usage
case $1 in -* | "") usage ;; esac
top=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
shift

options=()
targets=()
while (($#)); do
    case $1 in
        --target)
            (($# >= 2)) || usage
            targets+=(--target "$2")
            shift 2
            ;;
        *)
            options+=("$1")
            shift
            ;;
    esac
done
cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
cmake --build "$dir" --parallel "$(nproc)" "${targets[@]}"
