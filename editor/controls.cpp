// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/controls.h"

namespace zq::editor {

void ComboBox::addItem(const QString& item) {
    if (!sorted) {
        items.append(item);
        return;
    }
    // A sorted list orders its items without regard to case; an item equal to one already
    // there goes after it.
    qsizetype at = 0;
    while (at < items.size() && QString::compare(items[at], item, Qt::CaseInsensitive) <= 0) ++at;
    items.insert(at, item);
}

bool ComboBox::removeTrimmed(const QString& item) {
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i].trimmed() == item) {
            items.removeAt(i);
            return true;
        }
    }
    return false;
}

}  // namespace zq::editor
