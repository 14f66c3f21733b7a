# SPDX-License-Identifier: GPL-3.0-or-later
# Where the Windows scripts keep and find things; sourced by each of them.
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
qt_version=6.4.2
win_cache="${ZQ572_WIN_CACHE:-$HOME/.cache/zq572}"
qt_prefix="$win_cache/qt-$qt_version-mingw64"
gtest_prefix="$win_cache/googletest-mingw64"
mingw_sysroot=/usr/x86_64-w64-mingw32
wine64_bin=/usr/lib/wine/wine64
