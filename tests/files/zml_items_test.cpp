// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/zml_items.h"
#include "files/zml_format.h"

#include <gtest/gtest.h>

using namespace zq::files;

namespace {

QByteArray lines(int count, const QByteArray& line = "\"x\"\r\n") {
    return line.repeated(count);
}

}  // namespace

TEST(ZmlItems, ReadsItemsByLineNumber) {
    const ZmlItems items = ZmlItems::fromBytes("\"ZQ-572\"\r\n1\r\n\"a\"\r\n");
    EXPECT_EQ(items.lineCount(), 3);
    EXPECT_EQ(items.text(1), QString("ZQ-572"));
    EXPECT_EQ(items.number(2), 1);
    EXPECT_EQ(items.text(2), std::nullopt);  // not of the kind asked for
    EXPECT_EQ(items.number(1), std::nullopt);
    EXPECT_EQ(items.text(3), QString("a"));
    EXPECT_EQ(items.text(4), std::nullopt);  // beyond the end
    EXPECT_EQ(items.text(0), std::nullopt);
}

TEST(ZmlItems, LineEnds) {
    struct Case {
        const char* name;
        QByteArray bytes;
        int lineCount;
        std::optional<QString> second;
    };
    const Case cases[] = {
        {"CR LF", "\"a\"\r\n\"b\"\r\n", 2, QString("b")},
        {"bare LF", "\"a\"\n\"b\"\n", 2, QString("b")},
        {"no line end at the end", "\"a\"\r\n\"b\"", 2, QString("b")},
        {"cut after the CR", "\"a\"\r\n\"b\"\r", 2, QString("b")},
        {"cut inside the item", "\"a\"\r\n\"b", 2, std::nullopt},
        {"CR alone is no line end", "\"a\"\r\"b\"\r\n", 1, std::nullopt},
        {"empty line", "\"a\"\r\n\r\n\"c\"\r\n", 3, std::nullopt},
        {"empty file", "", 0, std::nullopt},
    };
    for (const Case& c : cases) {
        const ZmlItems items = ZmlItems::fromBytes(c.bytes);
        EXPECT_EQ(items.lineCount(), c.lineCount) << c.name;
        EXPECT_EQ(items.text(2), c.second) << c.name;
    }
}

TEST(ZmlItems, OverlongLineIsUnreadableAndSkipped) {
    // The quotes and the line end take four bytes of the line.
    for (qsizetype length : {kMaxLineBytes - 4, kMaxLineBytes - 3, qsizetype{3'000'000}}) {
        const QByteArray longLine = "\"" + QByteArray(length, 'x') + "\"\r\n";
        const ZmlItems items = ZmlItems::fromBytes("\"a\"\r\n" + longLine + "\"c\"\r\n");
        const bool fits = longLine.size() <= kMaxLineBytes;
        EXPECT_EQ(items.text(2).has_value(), fits) << length;
        if (length < kMaxReadBytes) {
            EXPECT_EQ(items.text(3), QString("c")) << length;
        }
    }
}

TEST(ZmlItems, ReadsAtMost255Lines) {
    const ZmlItems items = ZmlItems::fromBytes(lines(kItemCount + 10));
    EXPECT_EQ(items.lineCount(), kItemCount);
    EXPECT_TRUE(items.text(kItemCount).has_value());
}

TEST(ZmlItems, ReadsAtMostTheReadLimit) {
    const QByteArray overlong = QByteArray(100'000, 'y') + "\r\n";
    const ZmlItems items = ZmlItems::fromBytes(lines(20, overlong) + "\"z\"\r\n");
    EXPECT_LE(items.lineCount(), static_cast<int>(kMaxReadBytes / overlong.size()) + 1);
    EXPECT_FALSE(items.text(21).has_value());
}

TEST(ZmlItems, BinaryInputYieldsNoFirstItem) {
    QByteArray noise("\xFF");  // a first line that cannot be an item
    for (int i = 0; i < 70000; ++i) noise.append(static_cast<char>((i * 7919 + 13) % 251));
    const ZmlItems items = ZmlItems::fromBytes(noise);
    EXPECT_LE(items.lineCount(), kItemCount);
    EXPECT_FALSE(items.text(1).has_value());
}
