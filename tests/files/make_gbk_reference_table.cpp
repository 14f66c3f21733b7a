// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the GBK reference table that gbk_text_test compares both systems with, from Qt's
// converter on Linux (ICU). Run once when the reference must change:
//   build/tests/files/make_gbk_reference_table tests/files/gbk_reference_table.bin
// The table is 98048 numbers of 16 bits, each stored as its difference from the one before
// (modulo 2^16, little-endian), the whole compressed with qCompress:
//   - 256: what each single byte decodes to alone;
//   - 126 x 256: what each lead byte 0x81..0xFE followed by each byte 0x00..0xFF decodes to;
//   - 65536: what each UTF-16 unit alone encodes to: one byte b as b, two bytes as
//     lead * 256 + trail.
// 0xFFFF stands for "not a character" when decoding and "no bytes" when encoding.
#include <QByteArray>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cstdio>

namespace {

constexpr quint16 kNone = 0xFFFF;

quint16 decoded(const QByteArray& bytes) {
    QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError() || text.size() != 1) return kNone;
    return text[0].unicode();
}

quint16 encoded(char16_t unit) {
    QStringEncoder encoder("GBK");
    const QByteArray bytes = encoder.encode(QString(QChar(unit)));
    if (bytes.size() == 1) return static_cast<unsigned char>(bytes[0]);
    if (bytes.size() == 2)
        return static_cast<quint16>(static_cast<unsigned char>(bytes[0]) << 8 |
                                    static_cast<unsigned char>(bytes[1]));
    return kNone;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s TABLE\n", argv[0]);
        return 2;
    }
    QByteArray table;
    quint16 previous = 0;
    const auto put = [&](quint16 value) {
        const auto delta = static_cast<quint16>(value - previous);
        table.append(static_cast<char>(delta & 0xFF));
        table.append(static_cast<char>(delta >> 8));
        previous = value;
    };
    for (int byte = 0; byte < 256; ++byte) put(decoded(QByteArray(1, static_cast<char>(byte))));
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0; trail < 256; ++trail) {
            QByteArray pair;
            pair.append(static_cast<char>(lead));
            pair.append(static_cast<char>(trail));
            put(decoded(pair));
        }
    }
    for (int unit = 0; unit < 0x10000; ++unit) put(encoded(static_cast<char16_t>(unit)));

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(qCompress(table, 9)) < 0 || !file.flush()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
