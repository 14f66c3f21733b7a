// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/zml_format.h"

#ifndef Q_OS_WIN
#include <QStringEncoder>
#endif

#include <gtest/gtest.h>

using namespace zq::files;

namespace {

QByteArray bytes(const char* data, qsizetype size) {
    return QByteArray(data, size);
}

}  // namespace

TEST(ZmlFormat, TextItemIsGbkBetweenQuotesWithCrLf) {
    EXPECT_EQ(textItemLine(QString::fromUtf8("180秒")), QByteArray("\"180\xC3\xEB\"\r\n"));
    EXPECT_EQ(textItemLine(QString::fromUtf8("载波控制方式")),
              QByteArray("\"\xD4\xD8\xB2\xA8\xBF\xD8\xD6\xC6\xB7\xBD\xCA\xBD\"\r\n"));
    EXPECT_EQ(textItemLine("OFF  "), QByteArray("\"OFF  \"\r\n"));
    EXPECT_EQ(textItemLine(QString(4, QChar(0))), bytes("\"\0\0\0\0\"\r\n", 8));
    EXPECT_EQ(textItemLine(QString()), QByteArray("\"\"\r\n"));
}

// Every ASCII character, alone and beside Chinese text, gives the bytes the GBK converter gives
// and reads back as itself: plain ASCII items are converted without opening a converter. Qt for
// Windows has no GBK converter; there the reference table (gbk_text_test) stands in for it.
#ifndef Q_OS_WIN
TEST(ZmlFormat, AsciiItemsMatchTheGbkConverter) {
    for (char16_t c = 0; c < 0x80; ++c) {
        for (const QString& text :
             {QString(QChar(c)), QString(QChar(c)) + QString::fromUtf8("秒")}) {
            QStringEncoder encoder("GBK");
            const QByteArray expected = "\"" + QByteArray(encoder.encode(text)) + "\"\r\n";
            EXPECT_EQ(textItemLine(text), expected) << int(c);
            EXPECT_EQ(parseTextItem(expected.chopped(2)), text) << int(c);
        }
    }
}
#endif

TEST(ZmlFormat, NumberItemIsUnquotedDigits) {
    EXPECT_EQ(numberItemLine(0), QByteArray("0\r\n"));
    EXPECT_EQ(numberItemLine(1), QByteArray("1\r\n"));
}

TEST(ZmlFormat, TextItemParsing) {
    struct Case {
        QByteArray line;
        std::optional<QString> text;
    };
    const Case cases[] = {
        {"\"ZQ-572\"", QString("ZQ-572")},
        {"\"No \"", QString("No ")},
        {"\"\"", QString()},
        {"  \"Wide\"\t ", QString("Wide")},                // blanks outside the quotes
        {"\"180\xC3\xEB\"", QString::fromUtf8("180秒")},   // GBK
        {bytes("\"\0\0\0\0\"", 6), QString(4, QChar(0))},  // NULs kept
        {"\"a\"b\"", QString("a\"b")},                     // first to last quote
        {"\"CH0", std::nullopt},                           // no closing quote
        {"\"", std::nullopt},
        {"ZQ-572", std::nullopt},        // unquoted
        {"x\"ZQ-572\"", std::nullopt},   // something before the quote
        {"\"ZQ-572\",1", std::nullopt},  // something after it
        {"", std::nullopt},
        {"\"\xC3\"", std::nullopt},     // lead byte without trail byte
        {"\"\x81 \"", std::nullopt},    // no GBK trail byte
        {"\"180\xC3\"", std::nullopt},  // cut inside a character
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseTextItem(c.line), c.text) << c.line.toHex(' ').toStdString();
    }
}

TEST(ZmlFormat, NumberItemParsing) {
    struct Case {
        QByteArray line;
        std::optional<int> value;
    };
    const Case cases[] = {
        {"0", 0},
        {"1", 1},
        {" 1\t", 1},
        {"01", 1},
        {"123456789", 123456789},
        {"1234567890", std::nullopt},  // would not fit
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {"1a", std::nullopt},
        {"\"1\"", std::nullopt},
        {"1 1", std::nullopt},
        {"1.0", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parseNumberItem(c.line), c.value) << c.line.toStdString();
}

TEST(ZmlFormat, EveryTextGbkHoldsRoundTrips) {
    const QString texts[] = {QString::fromUtf8("测试信道参数"), QString::fromUtf8("5级"),
                             QString::fromUtf8("€ and ‰"), QString(9, QChar(0)), "435.12500"};
    for (const QString& text : texts) {
        QByteArray line = textItemLine(text);
        ASSERT_TRUE(line.endsWith("\r\n"));
        line.chop(2);
        EXPECT_EQ(parseTextItem(line), text) << text.toStdString();
    }
}

TEST(ZmlFormat, RecordItemsFollowTheSettings) {
    EXPECT_EQ(recordItem(1, 0), 32);
    EXPECT_EQ(recordItem(1, 6), 38);
    EXPECT_EQ(recordItem(32, 6), kItemCount);
    EXPECT_EQ(kFileFieldOrder[1], zq::model::Field::TxFrequency);
    EXPECT_EQ(kFileFieldOrder[2], zq::model::Field::RxFrequency);
}
