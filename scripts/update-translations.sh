#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings the English translation's source texts up to date with the code: new texts are added
# as unfinished, texts gone from the code are marked vanished. Translate the new ones (Qt
# Linguist: linguist i18n/zq572_en.ts, or by hand), then build; the test "translations" fails
# while any text is left untranslated. With a file name, updates that file instead (the test
# updates a copy).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
ts=$(realpath "${1:-$top/i18n/zq572_en.ts}")
cd "$top"
lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || lupdate=$(command -v lupdate-qt6 || command -v lupdate)
"$lupdate" -silent -locations none -extensions cpp,h -source-language zh_CN -target-language en \
    -I "$top" storage model codec link transfer editor files service fleet app cli -ts "$ts"
