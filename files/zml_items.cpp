// SPDX-License-Identifier: GPL-3.0-or-later
#include "zml_items.h"

#include "zml_format.h"

#include <QBuffer>

#include <algorithm>

namespace zq::files {

namespace {

// Drops the rest of an overlong line, within what may still be read; true when a line end was
// found, so that reading can go on with the next line.
bool skipRestOfLine(QIODevice& device, qint64& budget) {
    constexpr qint64 kChunk = 64 * 1024;
    while (budget > 0) {
        const QByteArray rest = device.readLine(std::min(kChunk, budget) + 1);
        if (rest.isEmpty()) return false;
        budget -= rest.size();
        if (rest.endsWith('\n')) return true;
    }
    return false;
}

}  // namespace

ZmlItems ZmlItems::read(QIODevice& device) {
    ZmlItems items;
    qint64 budget = kMaxReadBytes;
    while (items.lines_.size() < static_cast<std::size_t>(kItemCount) && budget > 0) {
        // readLine(n) returns at most n - 1 bytes.
        QByteArray line = device.readLine(std::min<qint64>(kMaxLineBytes, budget) + 1);
        if (line.isEmpty()) break;  // end of file or a read error
        budget -= line.size();
        if (line.endsWith('\n')) {
            line.chop(1);
            if (line.endsWith('\r')) line.chop(1);
            items.lines_.emplace_back(std::move(line));
        } else if (device.atEnd()) {
            if (line.endsWith('\r')) line.chop(1);
            items.lines_.emplace_back(std::move(line));
            break;
        } else {
            items.lines_.emplace_back(std::nullopt);
            if (!skipRestOfLine(device, budget)) break;
        }
    }
    return items;
}

ZmlItems ZmlItems::fromBytes(const QByteArray& bytes) {
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return read(buffer);
}

std::optional<QString> ZmlItems::text(int item) const {
    if (item < 1 || item > lineCount() || !lines_[item - 1]) return std::nullopt;
    return parseTextItem(*lines_[item - 1]);
}

std::optional<int> ZmlItems::number(int item) const {
    if (item < 1 || item > lineCount() || !lines_[item - 1]) return std::nullopt;
    return parseNumberItem(*lines_[item - 1]);
}

}  // namespace zq::files
