// SPDX-License-Identifier: GPL-3.0-or-later
#include "zml_format.h"

#include "files/gbk_text.h"

namespace zq::files {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool allBlank(QByteArrayView bytes) {
    for (char c : bytes)
        if (!isBlank(c)) return false;
    return true;
}

// Only spaces and tabs are trimmed. A stray CR or any other byte stays in place and makes the
// number unreadable.
QByteArrayView trimBlanks(QByteArrayView bytes) {
    while (!bytes.isEmpty() && isBlank(bytes.front())) bytes = bytes.sliced(1);
    while (!bytes.isEmpty() && isBlank(bytes.back())) bytes.chop(1);
    return bytes;
}

}  // namespace

QByteArray textItemLine(const QString& text) {
    QByteArray line;
    // GBK takes at most two bytes per character, plus two quotes and CR LF.
    line.reserve(text.size() * 2 + 4);
    line.append('"');
    line.append(encodeGbk(text));
    line.append("\"\r\n");
    return line;
}

QByteArray numberItemLine(int value) {
    return QByteArray::number(value) + "\r\n";
}

std::optional<QString> parseTextItem(QByteArrayView line) {
    const qsizetype first = line.indexOf('"');
    // The last quote closes the text, so inner quotes are kept: a line of "a"b" yields a"b.
    const qsizetype last = line.lastIndexOf('"');
    if (first < 0 || last <= first) return std::nullopt;
    if (!allBlank(line.first(first)) || !allBlank(line.sliced(last + 1))) return std::nullopt;
    const QByteArrayView quoted = line.sliced(first + 1, last - first - 1);
    return decodeGbk(quoted);
}

std::optional<int> parseNumberItem(QByteArrayView line) {
    const QByteArrayView digits = trimBlanks(line);
    // At most nine digits keeps the value within int, since 999999999 is below 2^31 − 1, so the
    // loop cannot overflow.
    if (digits.isEmpty() || digits.size() > 9) return std::nullopt;
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace zq::files
