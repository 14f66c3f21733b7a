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
