// SPDX-License-Identifier: GPL-3.0-or-later
// GBK must give the same bytes and characters on Linux (Qt's converter) and on Windows (code page
// 936): both are compared with one reference table taken from Linux (see
// make_gbk_reference_table.cpp for its layout), and with the texts the program itself writes.
#include "files/gbk_text.h"
#include "files/report_layout.h"
#include "model/radio_configuration.h"
#include "model/value_lists.h"

#include <QFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace zq::files;

namespace {

constexpr quint16 kNone = 0xFFFF;
constexpr int kSingleCount = 256;
constexpr int kPairCount = 126 * 256;
constexpr int kUnitCount = 0x10000;

struct ReferenceTable {
    std::vector<quint16> singles;  // byte -> character
    std::vector<quint16> pairs;    // (lead - 0x81) * 256 + trail -> character
    std::vector<quint16> units;    // UTF-16 unit -> bytes

    QByteArray bytesOf(quint16 code) const {
        if (code == kNone) return {};
        if (code < 0x100) return QByteArray(1, static_cast<char>(code));
        QByteArray pair;
        pair.append(static_cast<char>(code >> 8));
        pair.append(static_cast<char>(code & 0xFF));
        return pair;
    }

    // The bytes of a text of BMP characters, each alone as the table has it.
    QByteArray encode(const QString& text) const {
        QByteArray bytes;
        for (QChar c : text) bytes += bytesOf(units[c.unicode()]);
        return bytes;
    }
};

const ReferenceTable& reference() {
    static const ReferenceTable table = [] {
        QFile file(QStringLiteral(":/gbk_reference_table.bin"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = qUncompress(file.readAll());
        EXPECT_EQ(bytes.size(), 2 * (kSingleCount + kPairCount + kUnitCount));
        std::vector<quint16> values;
        quint16 previous = 0;
        for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
            const auto delta = static_cast<quint16>(static_cast<unsigned char>(bytes[i]) |
                                                    static_cast<unsigned char>(bytes[i + 1]) << 8);
            previous = static_cast<quint16>(previous + delta);
            values.push_back(previous);
        }
        values.resize(kSingleCount + kPairCount + kUnitCount, kNone);
        ReferenceTable t;
        t.singles.assign(values.begin(), values.begin() + kSingleCount);
        t.pairs.assign(values.begin() + kSingleCount, values.begin() + kSingleCount + kPairCount);
        t.units.assign(values.begin() + kSingleCount + kPairCount, values.end());
        return t;
    }();
    return table;
}

QString hex(QByteArrayView bytes) {
    return QString::fromLatin1(bytes.toByteArray().toHex(' ').toUpper());
}

QString character(std::optional<QString> text) {
    if (!text) return QStringLiteral("invalid");
    QString out;
    for (QChar c : *text) out += QStringLiteral("U+%1 ").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    return out.trimmed().toUpper();
}

// Decodes `bytes` and compares with the table's character (kNone: not valid); a valid one must
// encode back to the bytes the table gives for it. Returns the differences found.
QStringList checkCode(const QByteArray& bytes, quint16 expected) {
    QStringList differences;
    const std::optional<QString> text = decodeGbk(bytes);
    const std::optional<QString> wanted =
        expected == kNone ? std::nullopt : std::optional<QString>(QString(QChar(expected)));
    if (text != wanted) {
        differences << hex(bytes) + QStringLiteral(" decodes to ") + character(text) +
                           QStringLiteral(", reference ") + character(wanted);
        return differences;
    }
    if (!text) return differences;
    const QByteArray back = encodeGbk(*text);
    const QByteArray wantedBack = reference().bytesOf(reference().units[expected]);
    if (back != wantedBack)
        differences << character(text) + QStringLiteral(" encodes to ") + hex(back) +
                           QStringLiteral(", reference ") + hex(wantedBack);
    return differences;
}

void expectNoDifferences(const QStringList& differences) {
    EXPECT_TRUE(differences.isEmpty()) << differences.size() << " differences:\n"
                                       << differences.mid(0, 40).join(u'\n').toStdString();
}

// Every source text of the translation: the captions, messages and value lists of the window
// and the command-line tool.
QStringList translatedTexts() {
    QFile file(QStringLiteral(":/zq572_en.ts"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QStringList texts;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("source"))
            texts << xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return texts;
}

template <typename List>
void appendAll(QStringList& texts, const List& list) {
    for (const auto& value : list) texts << value.toString();
}

// The texts a configuration file holds: the value lists, the tones and the channel titles.
QStringList valueListTexts() {
    using namespace zq::model;
    QStringList texts;
    for (const BandInfo& band : kBands) texts << band.text.toString();
    appendAll(texts, kModels);
    appendAll(texts, kBandwidths);
    appendAll(texts, kSquelchLevels);
    appendAll(texts, kTimeOutTimers);
    for (const CodedText& key : kMonitorKeys) texts << key.text.toString();
    appendAll(texts, kScanModes);
    appendAll(texts, kDwellTimes);
    appendAll(texts, kRevertChannels);
    appendAll(texts, kResumeTimes);
    appendAll(texts, kChannelColumnTitles);
    texts << kOff.toString() << kOptionOn.toString() << kOptionOff.toString();
    texts << toneList();
    for (int channel = 0; channel <= kRecordCount; ++channel) texts << channelTitle(channel);
    return texts;
}

// The report's texts, with scan off and on.
QStringList reportTexts() {
    QStringList texts;
    zq::model::RadioConfiguration config = zq::model::startupConfiguration();
    for (bool scan : {false, true}) {
        config.settings.scanEnabled = scan;
        config.settings.priorityScan = scan;
        config.settings.scanList.fill(scan);
        for (const ReportItem& item : reportLayout(config)) texts << item.text;
    }
    return texts;
}

}  // namespace

TEST(GbkText, EverySingleByteAndPairDecodesAsTheReference) {
    QStringList differences;
    for (int byte = 0; byte < kSingleCount; ++byte)
        differences << checkCode(QByteArray(1, static_cast<char>(byte)), reference().singles[byte]);
    for (int i = 0; i < kPairCount; ++i) {
        QByteArray pair;
        pair.append(static_cast<char>(0x81 + i / 256));
        pair.append(static_cast<char>(i % 256));
        differences << checkCode(pair, reference().pairs[i]);
    }
    expectNoDifferences(differences);
}

TEST(GbkText, EveryUtf16UnitEncodesAsTheReference) {
    QStringList differences;
    for (int unit = 0; unit < kUnitCount; ++unit) {
        const QString text(QChar(static_cast<char16_t>(unit)));
        const QByteArray bytes = encodeGbk(text);
        const QByteArray wanted = reference().bytesOf(reference().units[unit]);
        if (bytes != wanted)
            differences << character(text) + QStringLiteral(" encodes to ") + hex(bytes) +
                               QStringLiteral(", reference ") + hex(wanted);
    }
    expectNoDifferences(differences);
}

// Every ASCII character, alone and beside Chinese text (where a converter is needed), gives the
// reference bytes and reads back as itself.
TEST(GbkText, AsciiAloneAndBesideChinese) {
    for (char16_t c = 0; c < 0x80; ++c) {
        for (const QString& text :
             {QString(QChar(c)), QString(QChar(c)) + QString::fromUtf8("秒")}) {
            const QByteArray wanted = reference().encode(text);
            EXPECT_EQ(encodeGbk(text), wanted) << int(c);
            EXPECT_EQ(decodeGbk(wanted), text) << int(c);
        }
    }
}

// The texts the files, the report and the window use are all GBK characters: they encode to the
// reference bytes without a '?' and read back unchanged.
TEST(GbkText, TextsOfTheProgramEncodeAsTheReference) {
    struct Group {
        const char* name;
        QStringList texts;
    };
    const Group groups[] = {{"value lists and tones", valueListTexts()},
                            {"report", reportTexts()},
                            {"translated texts", translatedTexts()}};
    for (const Group& group : groups) {
        EXPECT_GT(group.texts.size(), 10) << group.name;
        QStringList differences;
        for (const QString& text : group.texts) {
            const QByteArray bytes = encodeGbk(text);
            const QByteArray wanted = reference().encode(text);
            if (bytes != wanted || wanted.count('?') != text.count(u'?') ||
                decodeGbk(bytes) != text)
                differences << text + QStringLiteral(": ") + hex(bytes) +
                                   QStringLiteral(", reference ") + hex(wanted);
        }
        SCOPED_TRACE(group.name);
        expectNoDifferences(differences);
    }
}

// What the single characters cannot show: characters outside the Basic Multilingual Plane,
// surrogates out of place, characters left out, NULs, and bytes around 0xFF.
TEST(GbkText, Sequences) {
    struct Encoding {
        QString text;
        QByteArray bytes;
    };
    const QString second = QString::fromUtf8("秒");
    const Encoding encodings[] = {
        {QString::fromUtf8("a😀b"), "a?b"},
        {QString(QChar(0xD800)) + "x", "?x"},
        {"a" + QString(QChar(0xD800)), "a"},  // a high surrogate at the end is lost
        {QString(QChar(0xD800)) + QChar(0xD800) + QChar(0xDC00), "??"},
        {QString(QChar(0xDC00)) + second, "?\xC3\xEB"},
        {second + QChar(0x200B) + second, "\xC3\xEB\xC3\xEB"},  // zero-width space
        {second + QString::fromUcs4(U"\U000E0041") + second, "\xC3\xEB\xC3\xEB"},  // tag
        {second + QString::fromUcs4(U"\U0001D173"), "\xC3\xEB"},
        {QString::fromUtf8("€") + QChar(0xF8F5), "\x80\xFF"},
        {QString::fromUtf8("・") + second, "?\xC3\xEB"},  // no best fit
        {QChar(0) + second + QChar(0), QByteArray("\0\xC3\xEB\0", 4)},
    };
    for (const Encoding& e : encodings)
        EXPECT_EQ(encodeGbk(e.text), e.bytes) << character(e.text).toStdString();

    struct Decoding {
        QByteArray bytes;
        std::optional<QString> text;
    };
    const Decoding decodings[] = {
        {"\xC3\xEB\xFF\xC3\xEB", second + QChar(0xF8F5) + second},
        {"\xFF\xFF", QString(2, QChar(0xF8F5))},
        {"\x81\xFF", std::nullopt},
        {"\xC3\xEB\x81", std::nullopt},
        {"\x81 \xC3\xEB", std::nullopt},
        {"\xC3\xEB\x80", second + QString::fromUtf8("€")},
        {QByteArray("\0\xC3\xEB\0", 4), QChar(0) + second + QChar(0)},
        {"", QString()},
    };
    for (const Decoding& d : decodings)
        EXPECT_EQ(decodeGbk(d.bytes), d.text) << hex(d.bytes).toStdString();
}
