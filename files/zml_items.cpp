// SPDX-License-Identifier: GPL-3.0-or-later
#include "zml_items.h"

#include "zml_format.h"

#include <QBuffer>

#include <algorithm>

namespace zq::files {

namespace {

// What may be read of the device, in as few reads as it allows: a file or a buffer in one, of
// the size it has.
QByteArray readBounded(QIODevice& device) {
    const qint64 first = device.isSequential()
                             ? kMaxReadBytes
                             : std::clamp<qint64>(device.bytesAvailable(), 0, kMaxReadBytes);
    QByteArray bytes = device.read(first);
    while (bytes.size() < kMaxReadBytes && !device.atEnd()) {
        const QByteArray more = device.read(kMaxReadBytes - bytes.size());
        if (more.isEmpty()) break;  // a read error
        bytes += more;
    }
    return bytes;
}

}  // namespace

ZmlItems ZmlItems::read(QIODevice& device) {
    ZmlItems items;
    items.bytes_ = readBounded(device);
    // Bytes beyond the limit are not read: the last line read then has no end.
    const bool cut = !device.atEnd();
    items.lines_.reserve(static_cast<std::size_t>(kItemCount));
    QByteArrayView rest(items.bytes_);
    while (items.lines_.size() < static_cast<std::size_t>(kItemCount) && !rest.isEmpty()) {
        const QByteArrayView window = rest.first(std::min(kMaxLineBytes, rest.size()));
        const qsizetype end = window.indexOf('\n');
        const qsizetype start = rest.data() - items.bytes_.constData();
        if (end >= 0) {
            const qsizetype size = end > 0 && window[end - 1] == '\r' ? end - 1 : end;
            items.lines_.push_back(Line{start, size});
            rest = rest.sliced(end + 1);
        } else if (window.size() == rest.size() && !cut) {
            items.lines_.push_back(
                Line{start, window.endsWith('\r') ? window.size() - 1 : window.size()});
            break;
        } else {
            // Too long for a line: unreadable, and the next line is where its end is.
            items.lines_.emplace_back(std::nullopt);
            const qsizetype next = rest.indexOf('\n');
            if (next < 0) break;
            rest = rest.sliced(next + 1);
        }
    }
    return items;
}

std::optional<QByteArrayView> ZmlItems::line(int item) const {
    if (item < 1 || item > lineCount()) return std::nullopt;
    const std::optional<Line>& at = lines_[static_cast<std::size_t>(item - 1)];
    if (!at) return std::nullopt;
    return QByteArrayView(bytes_).sliced(at->start, at->size);
}

ZmlItems ZmlItems::fromBytes(const QByteArray& bytes) {
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return read(buffer);
}

std::optional<QString> ZmlItems::text(int item) const {
    const std::optional<QByteArrayView> bytes = line(item);
    if (!bytes) return std::nullopt;
    return parseTextItem(*bytes);
}

std::optional<int> ZmlItems::number(int item) const {
    const std::optional<QByteArrayView> bytes = line(item);
    if (!bytes) return std::nullopt;
    return parseNumberItem(*bytes);
}

}  // namespace zq::files
