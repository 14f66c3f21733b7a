#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages the build and the tests need, when any is missing.
set -euo pipefail

packages=(
    cmake g++ ninja-build pkg-config        # build
    libgtest-dev                            # tests
    qt6-base-dev qt6-serialport-dev         # Qt: Core, Gui, Widgets, PrintSupport, SerialPort
    qt6-svg-dev                             # the window's images are SVG, sharp at any scale
    fonts-noto-cjk                          # Chinese texts, with a real bold face for the report
    poppler-utils                           # pdftotext reads the printed report back in tests
    clang libclang-rt-14-dev                # libFuzzer for the fuzz targets
    dpkg-dev                                # dpkg-shlibdeps finds the Debian package's dependencies, dpkg-buildflags its hardening flags
    help2man                                # the manual pages, made from each program's --help
    lintian                                 # checks the Debian package against Debian's policy
    appstream desktop-file-utils            # check the package's AppStream metainfo and desktop entry
    qt6-l10n-tools                          # lrelease builds the English translation, lupdate checks it
    qt6-translations-l10n                   # Qt's own dialogs and buttons in Chinese
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo_cmd=""
    [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo_cmd apt-get update -qq
    $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
