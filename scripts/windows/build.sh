#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the Windows programs and their tests with the Qt that setup.sh made, then packs
#   build-windows/zq572-<version>-windows-x64.zip   the programs, ready to run from any folder
#   build-windows/zq572-<version>-setup.exe         the installer (NSIS)
#
#   scripts/windows/build.sh
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/config.bash"
cd "$repo"

if [ ! -f "$qt_prefix/.zq572-options" ] || [ ! -f "$gtest_prefix/.zq572-options" ]; then
    echo "No Qt or GoogleTest for Windows in $win_cache: run scripts/windows/setup.sh first" >&2
    exit 1
fi
export CCACHE_BASEDIR="$repo" CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"

out=build-windows
version="$(sed -n 's/^project(zq572 VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
cmake -S . -B "$out/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/mingw64.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$qt_prefix;$gtest_prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >/dev/null
nice cmake --build "$out/build" -j "${ZQ572_JOBS:-$(nproc)}"

# --- The programs' folder: what they load, found from their imports ------------------------
name="zq572-$version"
stage="$out/stage/$name"
rm -rf "$out/stage"
mkdir -p "$stage"
# Qt puts every program of a Windows build at the top of the build folder, beside its DLLs.
cp "$out/build/zq572.exe" "$out/build/zq572ctl.exe" "$out/build/zq572-sim.exe" "$stage/"
cp -r "$out/build/app/help" "$stage/help"

# The plugins Qt loads for these programs: the window on Windows, its style, SVG images and
# icons, and printing.
plugins=(platforms/qwindows.dll styles/qwindowsvistastyle.dll imageformats/qsvg.dll
    iconengines/qsvgicon.dll)
for p in "${plugins[@]}"; do
    mkdir -p "$stage/$(dirname "$p")"
    cp "$qt_prefix/plugins/$p" "$stage/$p"
done
# Qt's own dialogs in Chinese, as the Debian package recommends them.
mkdir -p "$stage/translations"
cp "$qt_prefix/translations/qtbase_zh_CN.qm" "$stage/translations/"
# Without it, Qt would look for plugins and translations beside its prefix at build time.
printf '[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n' >"$stage/qt.conf"

# Every DLL the programs and plugins import, taken from Qt's and MinGW's folders; the system's
# own DLLs are not in those folders and stay out.
dll_dirs=("$qt_prefix/bin" /usr/lib/gcc/x86_64-w64-mingw32/*-posix "$mingw_sysroot/lib")
imports() { x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p'; }
queue=("$stage"/*.exe)
for p in "${plugins[@]}"; do queue+=("$stage/$p"); done
declare -A seen=()
while ((${#queue[@]})); do
    file="${queue[0]}"
    queue=("${queue[@]:1}")
    while read -r dll; do
        key="${dll,,}"
        [ -n "${seen[$key]:-}" ] && continue
        seen[$key]=1
        for d in "${dll_dirs[@]}"; do
            if [ -f "$d/$dll" ]; then
                cp "$d/$dll" "$stage/$dll"
                queue+=("$stage/$dll")
                break
            fi
        done
    done < <(imports "$file")
done
x86_64-w64-mingw32-strip --strip-unneeded "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll

zip_file="$out/$name-windows-x64.zip"
rm -f "$zip_file"
# Python's zip marks the help pages' Chinese names as UTF-8, which Windows' own unpacking reads;
# Info-ZIP's zip leaves them to be read in the unpacking PC's code page.
(cd "$out/stage" && python3 -m zipfile -c "../$(basename "$zip_file")" "$name")

# --- The installer -----------------------------------------------------------------------
files_nsh="$out/stage/files.nsh"
unfiles_nsh="$out/stage/unfiles.nsh"
: >"$files_nsh"
: >"$unfiles_nsh"
(cd "$stage" && find . -type d | sort) | while read -r d; do
    rel="${d#./}"
    [ "$d" = . ] && continue
    win="${rel//\//\\}"
    printf 'SetOutPath "$INSTDIR\\%s"\n' "$win" >>"$files_nsh"
    (cd "$stage" && find "$rel" -maxdepth 1 -type f | sort) | while read -r f; do
        printf 'File "%s"\n' "$repo/$stage/$f" >>"$files_nsh"
    done
done
printf 'SetOutPath "$INSTDIR"\n' >>"$files_nsh"
(cd "$stage" && find . -maxdepth 1 -type f | sort) | while read -r f; do
    printf 'File "%s"\n' "$repo/$stage/${f#./}" >>"$files_nsh"
done
(cd "$stage" && find . -type f | sort) | while read -r f; do
    rel="${f#./}"
    printf 'Delete "$INSTDIR\\%s"\n' "${rel//\//\\}" >>"$unfiles_nsh"
done
(cd "$stage" && find . -mindepth 1 -type d | sort -r) | while read -r d; do
    rel="${d#./}"
    printf 'RMDir "$INSTDIR\\%s"\n' "${rel//\//\\}" >>"$unfiles_nsh"
done

setup_exe="$out/$name-setup.exe"
installed_kb=$(du -sk "$stage" | cut -f1)
IFS=. read -r major minor _ <<<"$version.0"
makensis -V2 -INPUTCHARSET UTF8 \
    "-DVERSION=$version" "-DVERSION_QUAD=$major.$minor.0.0" \
    "-DICON=$repo/$out/build/packaging/windows/zq572.ico" \
    "-DFILES=$repo/$files_nsh" "-DUNFILES=$repo/$unfiles_nsh" \
    "-DOUTFILE=$repo/$setup_exe" "-DINSTALLED_KB=$installed_kb" \
    packaging/windows/zq572.nsi

ls -l "$zip_file" "$setup_exe"
