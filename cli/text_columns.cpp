// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_columns.h"

#include <algorithm>

namespace zq::cli {

namespace {

// Each range here takes two terminal columns; every other code point, combining marks included,
// counts as one.
bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// A file's texts go to a terminal: never-assigned fields (NUL) show as blanks, and no other
// control character reaches it.
QString printable(const QString& text) {
    QString shown = text;
    for (QChar& c : shown) {
        // NUL is tested before the category because NUL is itself Other_Control and would
        // otherwise become '?'.
        if (c.unicode() == 0)
            c = QLatin1Char(' ');
        else if (c.category() == QChar::Other_Control)
            c = QLatin1Char('?');
    }
    return shown;
}

}  // namespace

int displayWidth(const QString& text) {
    int width = 0;
    // toUcs4 joins surrogate pairs, so a character from 0x20000 up counts once, as 2, not as two
    // UTF-16 units.
    for (char32_t c : text.toUcs4()) width += isWide(c) ? 2 : 1;
    return width;
}

QString alignColumns(const std::vector<QStringList>& rows) {
    std::vector<int> widths;
    for (const QStringList& row : rows)
        for (qsizetype c = 0; c < row.size(); ++c) {
            // Rows may differ in length; a column first met in a longer row starts at width 0, and
            // since c rises by one, push_back always adds exactly index c.
            if (static_cast<std::size_t>(c) >= widths.size()) widths.push_back(0);
            widths[static_cast<std::size_t>(c)] =
                std::max(widths[static_cast<std::size_t>(c)], displayWidth(printable(row[c])));
        }
    QString text;
    for (const QStringList& row : rows) {
        QString line;
        for (qsizetype c = 0; c < row.size(); ++c) {
            const QString cell = printable(row[c]);
            line += cell;
            if (c + 1 < row.size())
                line += QString(widths[static_cast<std::size_t>(c)] - displayWidth(cell) + 2,
                                QLatin1Char(' '));
        }
        while (line.endsWith(QLatin1Char(' '))) line.chop(1);
        text += line + QLatin1Char('\n');
    }
    return text;
}

}  // namespace zq::cli
