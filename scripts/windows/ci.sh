#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# CI's Windows stage: the Windows programs cross-built, packed and tested under Wine
# (setup.sh, build.sh, test.sh).
#
# Qt for Windows is built once into the cache (~/.cache/zq572) and reused. Built cold it takes
# longer than CI has left after the Linux stages on a fresh two-core machine, so without a cache
# the stage builds it only when ZQ572_CI_STARTED (seconds since the epoch when CI began) leaves
# room for it within CI's budget, and otherwise says plainly that it skipped.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here/../.."

budget_min=80      # CI stops at 90 minutes; the rest is margin
cold_qt_min=30     # Qt (qtbase, qtserialport, qtsvg) cold on two cores: 29 min measured
rest_min=10        # build.sh (4 min cold) and test.sh (3 min) with Qt at hand

if ! scripts/windows/setup.sh --cached; then
    used_min=$((($(date +%s) - ${ZQ572_CI_STARTED:-$(date +%s)}) / 60))
    if ((used_min + cold_qt_min + rest_min > budget_min)); then
        echo "Windows stage SKIPPED: no Qt for Windows in the cache, and building it (~$cold_qt_min min)"
        echo "would take CI past $budget_min min ($used_min min used). Run scripts/windows/setup.sh once."
        exit 0
    fi
    scripts/windows/setup.sh
fi
scripts/windows/build.sh
scripts/windows/test.sh
