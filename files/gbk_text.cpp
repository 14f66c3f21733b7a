// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/gbk_text.h"

#ifdef Q_OS_WIN
#include <windows.h>

#include <string>
#else
#include <QStringDecoder>
#include <QStringEncoder>
#endif

namespace zq::files {

namespace {

// GBK keeps the 128 ASCII characters as their own single bytes, and most texts (numbers,
// frequencies, tones, "Yes") hold nothing else: those skip the converter, whose opening costs
// more than the conversion of a whole line.
bool isAscii(QByteArrayView bytes) {
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

bool isAscii(QStringView text) {
    for (QChar c : text)
        if (c.unicode() >= 0x80) return false;
    return true;
}

}  // namespace

#ifdef Q_OS_WIN

namespace {

constexpr UINT kCodePage = 936;

// The byte 0xFF is neither a lead nor a trail byte. Linux's converter reads it as U+F8F5, as the
// code page's published table does, and both systems write U+F8F5 as 0xFF; Wine's code page
// refuses it alone. It is read here, so that a file reads the same everywhere.
constexpr char kByteFF = '\xFF';
constexpr char16_t kCharacterOfFF = 0xF8F5;

struct CodePointRange {
    char32_t first;
    char32_t last;
};

// The default-ignorable code points, which Linux's converter leaves out of the bytes instead of
// writing '?' (measured with Qt 6.4 and ICU 72; none of them is in GBK).
constexpr CodePointRange kLeftOut[] = {
    {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C}, {0x115F, 0x1160}, {0x17B4, 0x17B5},
    {0x180B, 0x180F},   {0x200B, 0x200F},   {0x202A, 0x202E}, {0x2060, 0x206F}, {0x3164, 0x3164},
    {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

bool isLeftOut(char32_t c) {
    for (const CodePointRange& range : kLeftOut)
        if (c >= range.first && c <= range.last) return true;
    return false;
}

// The text as code page 936 should see it: what GBK cannot hold outside the Basic Multilingual
// Plane is already '?', and what Linux leaves out is gone.
std::wstring preparedForCodePage(QStringView text) {
    std::wstring wide;
    wide.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c)) {
            // A high surrogate at the end waits in Linux's converter for a low one that never
            // comes, and is lost.
            if (i + 1 == text.size()) break;
            const char16_t next = text[i + 1].unicode();
            if (QChar::isLowSurrogate(next)) {
                ++i;
                if (!isLeftOut(QChar::surrogateToUcs4(c, next))) wide.push_back(L'?');
                continue;
            }
            wide.push_back(L'?');
            continue;
        }
        if (QChar::isLowSurrogate(c)) {
            wide.push_back(L'?');
            continue;
        }
        if (!isLeftOut(c)) wide.push_back(static_cast<wchar_t>(c));
    }
    return wide;
}

// Appends what `bytes` (no 0xFF among them) hold; false when they are not valid in the code page.
bool appendDecoded(QByteArrayView bytes, QString& text) {
    if (bytes.isEmpty()) return true;
    const int size = static_cast<int>(bytes.size());
    const int length =
        MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
    if (length <= 0) return false;
    const qsizetype at = text.size();
    text.resize(at + length);
    return MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, bytes.data(), size,
                               reinterpret_cast<wchar_t*>(text.data() + at), length) == length;
}

}  // namespace

QByteArray encodeGbk(QStringView text) {
    if (isAscii(text)) return text.toLatin1();
    const std::wstring wide = preparedForCodePage(text);
    if (wide.empty()) return {};
    const int length = static_cast<int>(wide.size());
    // No best fit: a character GBK lacks becomes '?', never a look-alike that GBK has.
    const int size = WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, wide.data(), length,
                                         nullptr, 0, "?", nullptr);
    if (size <= 0) return QByteArray(length, '?');
    QByteArray bytes(size, Qt::Uninitialized);
    if (WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, wide.data(), length, bytes.data(),
                            size, "?", nullptr) != size)
        return QByteArray(length, '?');
    return bytes;
}

std::optional<QString> decodeGbk(QByteArrayView bytes) {
    if (isAscii(bytes)) return QString::fromLatin1(bytes);
    QString text;
    text.reserve(bytes.size());
    for (;;) {
        const qsizetype ff = bytes.indexOf(kByteFF);
        if (!appendDecoded(ff < 0 ? bytes : bytes.first(ff), text)) return std::nullopt;
        if (ff < 0) return text;
        text.append(QChar(kCharacterOfFF));
        bytes = bytes.sliced(ff + 1);
    }
}

#else

namespace {

// The Chinese ANSI code page; "GB18030" would differ for a few characters.
constexpr const char* kCodec = "GBK";

}  // namespace

QByteArray encodeGbk(QStringView text) {
    if (isAscii(text)) return text.toLatin1();
    QStringEncoder encoder(kCodec);
    return encoder.encode(text);
}

std::optional<QString> decodeGbk(QByteArrayView bytes) {
    if (isAscii(bytes)) return QString::fromLatin1(bytes);
    // Stateless, so that a lead byte cut off at the end is an error, not a character silently
    // carried over.
    QStringDecoder decoder(kCodec, QStringConverter::Flag::Stateless);
    if (!decoder.isValid()) return std::nullopt;
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) return std::nullopt;
    return text;
}

#endif

}  // namespace zq::files
