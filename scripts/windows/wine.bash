# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the Windows test scripts: a Wine prefix of the build's own, the Windows programs'
# DLL folders on its path, and Wine's COM ports put on the emulator's pseudo-terminals.
# Needs config.bash sourced first.

export WINEPREFIX="${ZQ572_WINEPREFIX:-$repo/build-windows/wine}"
export WINEARCH=win64
# Quiet, and no offer to install Mono or Gecko, which the programs do not use.
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
wine_program="$wine64_bin"

# A Unix path as Wine's Z: drive shows it.
windows_path() {
    local p
    p="$(realpath -m -- "$1")"
    printf 'Z:%s' "${p//\//\\}"
}

win_dll_path=""
for d in "$qt_prefix/bin" "$gtest_prefix/bin" /usr/lib/gcc/x86_64-w64-mingw32/*-posix "$mingw_sysroot/lib"; do
    [ -d "$d" ] && win_dll_path+="$(windows_path "$d");"
done
export WINEPATH="$win_dll_path"

wine_ready() {
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        echo "Making the Wine prefix $WINEPREFIX"
        mkdir -p "$WINEPREFIX"
        "$wine_program" wineboot -i >/dev/null 2>&1
        wineserver -w
    fi
}

# map_com_port N PATH: Wine's COMn opens PATH (a pseudo-terminal or a link to one). Wine reads
# the mapping when its server starts, so the server is stopped first.
map_com_port() {
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    "$wine_program" reg add 'HKLM\Software\Wine\Ports' /v "COM$1" /d "$2" /f >/dev/null
    wineserver -w
}

# start_xvfb LOG: a virtual X display (1366 x 768) for Wine's windows; DISPLAY names it and
# xvfb_pid is its process. Xvfb picks a free display and tells it on the descriptor it gets.
start_xvfb() {
    local display_fd display_number
    exec {display_fd}<> <(:)
    Xvfb -displayfd "$display_fd" -screen 0 1366x768x24 -nolisten tcp >"$1" 2>&1 &
    xvfb_pid=$!
    if ! read -r -t 10 display_number <&"$display_fd"; then
        echo "Xvfb did not start (see $1)" >&2
        return 1
    fi
    exec {display_fd}>&-
    export DISPLAY=":$display_number"
}
