#!/usr/bin/env bash
# Brings the English translation's source texts up to date with the code: new texts are added
# as unfinished, texts gone from the code are marked vanished. Translate the new ones (Qt
# Linguist: linguist i18n/zq572_en.ts, or by hand), then build; the test "translations" fails
# while any text is left untranslated.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
lupdate=$(command -v lupdate-qt6 || command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
"$lupdate" -silent -locations none -extensions cpp,h -source-language zh_CN -target-language en \
    -I "$top" model codec transfer editor files service fleet app cli -ts i18n/zq572_en.ts
