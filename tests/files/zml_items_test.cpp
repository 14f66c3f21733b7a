// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/zml_items.h"
#include "files/zml_format.h"

#include <QIODevice>

#include <gtest/gtest.h>

#include <algorithm>

using namespace zq::files;

namespace {

// One quoted text item ending in CR LF, repeated count times.
QByteArray lines(int count, const QByteArray& line = "\"x\"\r\n") {
    return line.repeated(count);
}

// A pipe's way of giving bytes: a few at a time, its length unknown beforehand.
class Trickle : public QIODevice {
  public:
    // The device opens itself so that reading can start straight away.
    explicit Trickle(QByteArray bytes) : bytes_(std::move(bytes)) { open(QIODevice::ReadOnly); }
    // Being sequential, the device has no known size, so the reader can only learn where it ends
    // by reading.
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override {
        // Adds the bytes QIODevice has already pulled into its own buffer to the bytes readData
        // has not yet handed out.
        return bytes_.size() - at_ + QIODevice::bytesAvailable();
    }

  protected:
    qint64 readData(char* data, qint64 max) override {
        // Hands out at most 1000 bytes per call and 0 once everything is given, so large inputs
        // arrive over many calls.
        const qint64 n = std::min({max, qint64{1000}, bytes_.size() - at_});
        std::copy_n(bytes_.constData() + at_, n, data);
        at_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    QByteArray bytes_;
    qint64 at_ = 0;
};

std::vector<std::optional<QString>> allTexts(const ZmlItems& items) {
    std::vector<std::optional<QString>> texts;
    // Item numbers run from 1 to lineCount. A number line gives nullopt here, so two reads compare
    // equal only if the same lines parse as text.
    for (int item = 1; item <= items.lineCount(); ++item) texts.push_back(items.text(item));
    return texts;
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

// A length of kMaxLineBytes - 4 gives a line of exactly kMaxLineBytes bytes, which must parse, and
// one byte more must not. The third item is checked only when the long line is below
// kMaxReadBytes, since past the read limit the "c" line lies beyond what is read.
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

// Read from a pipe a little at a time, a file gives the items it gives at once, up to the read
// limit and at it: the line the limit cuts is unreadable, the one that ends at it is read.
TEST(ZmlItems, APipeReadsAsAFile) {
    const QByteArray filler = QByteArray(100'000, 'y') + "\r\n";
    const QByteArray tenFillers = lines(10, filler);
    const QByteArray endsAtTheLimit =
        tenFillers + QByteArray(kMaxReadBytes - tenFillers.size() - 7, 'y') + "\r\n\"z\"\r\n";
    const struct {
        QByteArray bytes;
        int lineCount;
        std::optional<QString> last;
    } cases[] = {
        {"\"a\"\r\n\"b\"", 2, QString("b")},
        {"\"a\"\r\n" + QByteArray(5000, 'x') + "\r\n\"c\"\r", 3, QString("c")},
        {lines(11, filler) + "\"z\"\r\n", 11, std::nullopt},
        {endsAtTheLimit + "\"w\"\r\n", 12, QString("z")},
    };
    for (const auto& c : cases) {
        Trickle pipe(c.bytes);
        const ZmlItems fromPipe = ZmlItems::read(pipe);
        const ZmlItems fromFile = ZmlItems::fromBytes(c.bytes);
        EXPECT_EQ(fromFile.lineCount(), c.lineCount) << c.bytes.size();
        EXPECT_EQ(fromFile.text(c.lineCount), c.last) << c.bytes.size();
        EXPECT_EQ(allTexts(fromPipe), allTexts(fromFile)) << c.bytes.size();
    }
}
