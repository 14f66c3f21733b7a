#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prepares this Debian 12 machine to build and test the Windows programs: the cross compiler,
# Wine and NSIS from Debian, then Qt 6.4.2 for 64-bit Windows cross-built from Debian's own
# sources (only the modules, plugins and features the programs use) and GoogleTest from
# Debian's source package. Both land in a cache folder and are reused while their options match.
#
#   scripts/windows/setup.sh            # ZQ572_WIN_CACHE picks the cache (default ~/.cache/zq572)
#   scripts/windows/setup.sh --cached   # only the packages; fails when the cache is missing or
#                                       # was built with other options
set -euo pipefail
cached_only=0
[ "${1:-}" = --cached ] && cached_only=1
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/config.bash"

packages=(
    g++-mingw-w64-x86-64-posix mingw-w64-tools  # the cross compiler and its pkg-config
    cmake ninja-build dpkg-dev xz-utils          # Qt's build, apt-get source
    qt6-base-dev qt6-l10n-tools                 # the host Qt: moc, rcc, uic, lrelease
    qt6-translations-l10n                       # Qt's own dialogs in Chinese (the same 6.4.2)
    wine64 wine                                 # runs the Windows tests here
    nsis python3                                # the installer; the zip, the pauses' check
    librsvg2-bin icoutils                       # the programs' icon, drawn from the window's SVG
    googletest                                  # GoogleTest's sources, built for Windows
    xvfb xauth fonts-noto-cjk                   # the window under Wine on a virtual display
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
sudo_cmd=""
[ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    $sudo_cmd apt-get update -qq
    $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

jobs="${ZQ572_JOBS:-$(nproc)}"
mkdir -p "$win_cache/src"

# --- Qt's sources --------------------------------------------------------------------------
fetch_qtbase() {
    [ -d "$win_cache/src/qtbase-everywhere-src-$qt_version" ] && return
    if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ &&
        ! grep -qs '^deb-src' /etc/apt/sources.list; then
        echo "Adding a deb-src entry for bookworm main (apt-get source needs it)"
        printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' 'Suites: bookworm' \
            'Components: main' 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' |
            $sudo_cmd tee /etc/apt/sources.list.d/zq572-src.sources >/dev/null
        $sudo_cmd apt-get update -qq
    fi
    (cd "$win_cache/src" && apt-get source --download-only -qq qt6-base &&
        tar xf qt6-base_${qt_version}+dfsg.orig.tar.xz)
}

# Debian's registry lists qt6-serialport and qt6-svg but may not serve their tarballs; the same
# upstream 6.4.2 sources are kept in the repository, checked by their SHA-256.
fetch_module() { # $1 Debian source package, $2 upstream name
    local dir="$win_cache/src/$2-everywhere-src-$qt_version"
    [ -d "$dir" ] && return
    if (cd "$win_cache/src" && apt-get source --download-only -qq "$1" 2>/dev/null); then
        tar xf "$win_cache/src/${1}_${qt_version}.orig.tar.xz" -C "$win_cache/src"
    else
        echo "apt-get source $1 failed; using the copy in packaging/windows/sources"
        (cd "$repo/packaging/windows/sources" && sha256sum -c --quiet SHA256SUMS)
        tar xf "$repo/packaging/windows/sources/$2-everywhere-src-$qt_version.tar.xz" -C "$win_cache/src"
    fi
}

# --- Qt for Windows ------------------------------------------------------------------------
# Everything that decides what gets built is in this list; a cache built with another list is
# rebuilt.
qtbase_options=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    # Modules the programs do not use.
    -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF -DFEATURE_vulkan=OFF
    # PBKDF2 (QPasswordDigestor) is all the programs take from QtNetwork: no TLS backend.
    -DFEATURE_ssl=OFF -DFEATURE_openssl=OFF -DFEATURE_schannel=OFF
    # GBK goes through the system's code page 936; no ICU for MinGW in Debian.
    -DFEATURE_icu=OFF -DFEATURE_zstd=OFF
    # Debian's repacked source drops the Wintab headers.
    -DFEATURE_tabletevent=OFF
    # Images are SVG and PNG.
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
    # Third-party code from Qt's own tree: MinGW in Debian has none of these libraries.
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_system_doubleconversion=OFF
)
module_options=(-DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF)
qt_stamp="qt $qt_version|$(cat "$here/mingw64.cmake")|${qtbase_options[*]}|${module_options[*]}"

build_qt() {
    if [ -f "$qt_prefix/.zq572-options" ] && [ "$(cat "$qt_prefix/.zq572-options")" = "$qt_stamp" ]; then
        echo "Qt for Windows: reusing $qt_prefix"
        return
    fi
    fetch_qtbase
    fetch_module qt6-serialport qtserialport
    fetch_module qt6-svg qtsvg
    rm -rf "$qt_prefix" "$win_cache/qt-build"
    local t0=$SECONDS
    echo "Qt for Windows: building qtbase into $qt_prefix (about 50 min on 2 cores)"
    cmake -S "$win_cache/src/qtbase-everywhere-src-$qt_version" -B "$win_cache/qt-build/qtbase" \
        -G Ninja -DCMAKE_TOOLCHAIN_FILE="$here/mingw64.cmake" -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
        "${qtbase_options[@]}" >"$win_cache/qt-build-qtbase.log"
    nice ninja -C "$win_cache/qt-build/qtbase" -j "$jobs" install >>"$win_cache/qt-build-qtbase.log"
    for m in qtserialport qtsvg; do
        echo "Qt for Windows: building $m"
        "$qt_prefix/bin/qt-cmake" -S "$win_cache/src/$m-everywhere-src-$qt_version" \
            -B "$win_cache/qt-build/$m" -G Ninja "${module_options[@]}" \
            >"$win_cache/qt-build-$m.log"
        nice ninja -C "$win_cache/qt-build/$m" -j "$jobs" install >>"$win_cache/qt-build-$m.log"
    done
    rm -rf "$win_cache/qt-build"
    printf '%s' "$qt_stamp" >"$qt_prefix/.zq572-options"
    echo "Qt for Windows: built in $(((SECONDS - t0) / 60)) min"
}

# --- GoogleTest for Windows ----------------------------------------------------------------
gtest_stamp="googletest $(dpkg-query -W -f='${Version}' googletest)|$(cat "$here/mingw64.cmake")"
build_gtest() {
    if [ -f "$gtest_prefix/.zq572-options" ] && [ "$(cat "$gtest_prefix/.zq572-options")" = "$gtest_stamp" ]; then
        echo "GoogleTest for Windows: reusing $gtest_prefix"
        return
    fi
    rm -rf "$gtest_prefix" "$win_cache/gtest-build"
    cmake -S /usr/src/googletest -B "$win_cache/gtest-build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$here/mingw64.cmake" -DCMAKE_INSTALL_PREFIX="$gtest_prefix" \
        -DCMAKE_BUILD_TYPE=Release -Dgtest_disable_pthreads=OFF >"$win_cache/gtest-build.log"
    nice ninja -C "$win_cache/gtest-build" -j "$jobs" install >>"$win_cache/gtest-build.log"
    rm -rf "$win_cache/gtest-build"
    printf '%s' "$gtest_stamp" >"$gtest_prefix/.zq572-options"
}

if ((cached_only)); then
    [ -f "$gtest_prefix/.zq572-options" ] && [ "$(cat "$gtest_prefix/.zq572-options")" = "$gtest_stamp" ] &&
        [ -f "$qt_prefix/.zq572-options" ] && [ "$(cat "$qt_prefix/.zq572-options")" = "$qt_stamp" ]
    exit
fi
build_gtest
build_qt
# Qt's translations are data, the same for every system: Debian's, where Qt looks for them.
mkdir -p "$qt_prefix/translations"
cp /usr/share/qt6/translations/qtbase_*.qm "$qt_prefix/translations/"
