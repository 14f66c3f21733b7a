// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codec/memory_map.h"
#include "model/channel_record.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace zq::codec_test {

// A reply as the radio sends it: four bytes the utility does not look at, then the data.
inline QByteArray replyWith(std::initializer_list<int> data) {
    // The explicit size 4 is needed because the second header byte is zero and would end a C
    // string. Each value is then cast to char, so values above 127 keep their bit pattern.
    QByteArray reply("\x52\x00\x10\x08", 4);
    for (int b : data) reply.append(static_cast<char>(b));
    return reply;
}

inline QByteArray replyWith(const codec::Block& block) {
    QByteArray reply("\x52\x00\x10\x08", 4);
    for (std::uint8_t b : block) reply.append(static_cast<char>(b));
    return reply;
}

inline QByteArray replyWith(const std::vector<int>& data) {
    QByteArray reply("\x52\x00\x10\x08", 4);
    for (int b : data) reply.append(static_cast<char>(b));
    return reply;
}

// Passes the built reply through codec::replyData, so tests see the data as the codec's own
// parsing yields it.
inline codec::ReplyData dataOf(std::initializer_list<int> data) {
    return codec::replyData(replyWith(data));
}

// Tables keep their bytes in vectors: an initializer_list member would outlive its array.
inline codec::ReplyData dataOf(const std::vector<int>& data) {
    return codec::replyData(replyWith(data));
}

inline codec::ReplyData dataOf(const codec::Block& block) {
    return codec::replyData(replyWith(block));
}

// Fills the first values in order and leaves the rest zero. More than N values make at() throw
// std::out_of_range instead of writing past the array.
template <std::size_t N>
std::array<std::uint8_t, N> bytes(std::initializer_list<int> values) {
    std::array<std::uint8_t, N> out{};
    std::size_t i = 0;
    for (int v : values) out.at(i++) = static_cast<std::uint8_t>(v);
    return out;
}

inline codec::Block block(std::initializer_list<int> values) {
    return bytes<8>(values);
}

// Gives two uppercase digits per byte separated by single spaces: {0x0A, 0xFF} becomes "0A FF".
template <std::size_t N>
std::string hex(const std::array<std::uint8_t, N>& data) {
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (std::uint8_t b : data) {
        if (!text.empty()) text += ' ';
        text += digits[b >> 4];
        text += digits[b & 0x0F];
    }
    return text;
}

inline std::string hex(const QByteArray& data) {
    // Same format as the array overload, so hex of a frame and hex of a block can be compared as
    // text.
    return data.toHex(' ').toUpper().toStdString();
}

// A record with every value field set; texts are padded as assignment pads them.
struct RecordTexts {
    QString rxFrequency, rxTone, txFrequency, txTone, busyLock, tailElimination;
};
// Sets the six value fields in order through setField, so each text is padded as any assigned
// value would be.
inline model::ChannelRecord recordOf(const RecordTexts& t) {
    using model::Field;
    model::ChannelRecord r;
    r.setField(Field::RxFrequency, t.rxFrequency);
    r.setField(Field::RxTone, t.rxTone);
    r.setField(Field::TxFrequency, t.txFrequency);
    r.setField(Field::TxTone, t.txTone);
    r.setField(Field::BusyLock, t.busyLock);
    r.setField(Field::TailElimination, t.tailElimination);
    return r;
}

}  // namespace zq::codec_test

// PrintTo sits in Qt's namespace so GoogleTest finds it by argument-dependent lookup and prints
// failing QString values as quoted text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE
