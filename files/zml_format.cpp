#include "zml_format.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace zq::files {

namespace {

// Texts are kept in the Chinese ANSI code page; "GB18030" would differ for a few characters.
constexpr const char* kCodec = "GBK";

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool allBlank(QByteArrayView bytes) {
    for (char c : bytes)
        if (!isBlank(c)) return false;
    return true;
}

// GBK keeps the 128 ASCII characters as their own single bytes, and most items (numbers,
// frequencies, tones, "Yes") hold nothing else: those skip the converter, whose opening costs
// more than the conversion of a whole line.
bool isAscii(QByteArrayView bytes) {
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

bool isAscii(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 0x80) return false;
    return true;
}

QByteArrayView trimBlanks(QByteArrayView bytes) {
    while (!bytes.isEmpty() && isBlank(bytes.front())) bytes = bytes.sliced(1);
    while (!bytes.isEmpty() && isBlank(bytes.back())) bytes.chop(1);
    return bytes;
}

}  // namespace

QByteArray textItemLine(const QString& text) {
    QByteArray line;
    line.reserve(text.size() * 2 + 4);
    line.append('"');
    if (isAscii(text)) {
        line.append(text.toLatin1());
    } else {
        QStringEncoder encoder(kCodec);
        line.append(QByteArray(encoder.encode(text)));
    }
    line.append("\"\r\n");
    return line;
}

QByteArray numberItemLine(int value) {
    return QByteArray::number(value) + "\r\n";
}

std::optional<QString> parseTextItem(QByteArrayView line) {
    const qsizetype first = line.indexOf('"');
    const qsizetype last = line.lastIndexOf('"');
    if (first < 0 || last <= first) return std::nullopt;
    if (!allBlank(line.first(first)) || !allBlank(line.sliced(last + 1))) return std::nullopt;
    const QByteArrayView quoted = line.sliced(first + 1, last - first - 1);
    if (isAscii(quoted)) return QString::fromLatin1(quoted);
    // Stateless, so that a lead byte cut off at the closing quote is an error, not a character
    // silently carried over.
    QStringDecoder decoder(kCodec, QStringConverter::Flag::Stateless);
    if (!decoder.isValid()) return std::nullopt;
    QString text = decoder.decode(quoted);
    if (decoder.hasError()) return std::nullopt;
    return text;
}

std::optional<int> parseNumberItem(QByteArrayView line) {
    const QByteArrayView digits = trimBlanks(line);
    if (digits.isEmpty() || digits.size() > 9) return std::nullopt;
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace zq::files
