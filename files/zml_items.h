// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>

#include <optional>
#include <vector>

namespace zq::files {

// The items of one configuration file as read from disk, before anything is applied. An item
// is missing when its line is absent (a short file), unreadable (too long, not of its kind) or
// beyond the read limits; the callers decide what a missing item means.
class ZmlItems {
  public:
    // Reads at most 255 lines within the limits of zml_format.h; never fails. A line ends at
    // LF; one CR before the LF is dropped, so files with bare LF line ends read too. A last
    // line without a line end counts as a line.
    static ZmlItems read(QIODevice& device);
    static ZmlItems fromBytes(const QByteArray& bytes);

    // Item 1..255 of its kind; nothing when missing or unreadable.
    std::optional<QString> text(int item) const;
    std::optional<int> number(int item) const;

    // How many lines were read, unreadable ones included (at most 255).
    int lineCount() const { return static_cast<int>(lines_.size()); }

  private:
    // Where a line is in bytes_, its line end left out. The lines are views of the bytes as
    // read: a load makes a few allocations instead of one or two a line.
    struct Line {
        qsizetype start;
        qsizetype size;
    };
    std::optional<QByteArrayView> line(int item) const;

    QByteArray bytes_;
    // An overlong line is kept as nothing, so the items after it keep their numbers.
    std::vector<std::optional<Line>> lines_;
};

}  // namespace zq::files
