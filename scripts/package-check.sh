#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# package-check.sh [BUILD_DIR]: builds the Debian package (from BUILD_DIR when given, e.g. the
# tests' build, so nothing is compiled twice), checks it against Debian's policy with lintian
# (any error or warning fails), installs it with apt-get on this machine and runs the installed
# programs: zq572ctl --help and new, a read from zq572-sim, and the window once (headless) to
# see that it starts and finds its help pages outside the build tree. For CI on a clean
# machine: it installs a package system-wide.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
deb=$("$top/scripts/package.sh" "$@" | tail -n 1)
echo "Checking $deb against Debian's policy"
lintian --fail-on error,warning --info "$deb"
echo "Installing $deb"
sudo_cmd=""
[ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "$(realpath "$deb")" >/dev/null

work=$(mktemp -d)
sim_pid=""
cleanup() {
    [ -z "$sim_pid" ] || kill "$sim_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
cd "$work"

for file in /usr/bin/zq572 /usr/bin/zq572ctl /usr/bin/zq572-sim /usr/share/zq572/help/概述.htm \
    /usr/share/applications/zq572.desktop /usr/share/icons/hicolor/scalable/apps/zq572.svg \
    /usr/lib/udev/rules.d/60-zq572-cables.rules /usr/share/doc/zq572/copyright \
    /usr/share/doc/zq572/changelog.gz /usr/share/man/man1/zq572.1.gz \
    /usr/share/man/man1/zq572ctl.1.gz /usr/share/man/man1/zq572-sim.1.gz \
    /usr/share/mime/packages/zq572.xml /usr/share/metainfo/org.example.zq572.metainfo.xml; do
    [ -e "$file" ] || { echo "package-check: $file was not installed" >&2; exit 1; }
done
# The desktop's own checkers: the listing and the desktop entry without an error, a warning or a
# hint.
appstreamcli validate --no-net /usr/share/metainfo/org.example.zq572.metainfo.xml
hints=$(desktop-file-validate /usr/share/applications/zq572.desktop)
[ -z "$hints" ] || { echo "package-check: $hints" >&2; exit 1; }
# dpkg's trigger has put *.zml into the shared MIME database, where file managers look.
grep -q ':application/x-zq572-configuration:\*\.zml$' /usr/share/mime/globs2 ||
    { echo "package-check: *.zml is not known as a ZQ-572 configuration" >&2; exit 1; }
/usr/bin/zq572ctl --help >/dev/null
/usr/bin/zq572ctl new "$work/new.zml"
/usr/bin/zq572-sim --link "$work/radio" >/dev/null &
sim_pid=$!
for _ in $(seq 50); do [ -e "$work/radio" ] && break; sleep 0.1; done
/usr/bin/zq572ctl read --port "$work/radio" --out "$work/read.zml"
/usr/bin/zq572ctl show "$work/read.zml" >/dev/null
# The English texts are built into the installed programs.
english=$(LC_ALL= LANG=en_US.UTF-8 /usr/bin/zq572ctl show "$work/read.zml")
[[ "$english" == Model:* ]] || { echo "zq572ctl does not speak English" >&2; exit 1; }
chinese=$(/usr/bin/zq572ctl --lang zh show "$work/read.zml")
[[ "$chinese" == 机型：* ]] || { echo "zq572ctl --lang zh does not speak Chinese" >&2; exit 1; }
# The window reads the radio on COM1, which the user's own ports.conf sends to the emulator.
mkdir -p "$HOME/.config/zq572"
echo "COM1=$work/radio" >"$HOME/.config/zq572/ports.conf"
QT_QPA_PLATFORM=offscreen /usr/bin/zq572 --no-splash --screenshot "$work/window.png"
# The installed programs keep their settings in the user's folder, never beside themselves.
if [ -e /usr/bin/Zemlo.dat ] || [ -e /usr/bin/ports.conf ]; then
    echo "package-check: settings were written into /usr/bin" >&2
    exit 1
fi
[ -e "$HOME/.config/zq572/Zemlo.dat" ] || { echo "package-check: no settings in ~/.config/zq572" >&2; exit 1; }
echo "Package installed and working: $deb"
