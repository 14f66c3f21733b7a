// SPDX-License-Identifier: GPL-3.0-or-later
#include "codec/memory_map.h"

namespace zq::codec {

namespace {

char byteChar(std::uint8_t b) {
    return static_cast<char>(b);
}

void appendAddress(QByteArray& frame, quint16 address) {
    frame.append(byteChar(static_cast<std::uint8_t>(address >> 8)));
    frame.append(byteChar(static_cast<std::uint8_t>(address & 0xFF)));
}

// Every frame begins alike: its command, the block's address and the block's length.
QByteArray frameHeader(std::uint8_t command, quint16 address) {
    QByteArray header;
    header.reserve(kWriteFrameSize);
    header.append(byteChar(command));
    appendAddress(header, address);
    header.append(byteChar(kBlockLength));
    return header;
}

}  // namespace

QByteArray readRequest(quint16 address) {
    return frameHeader(kReadCommand, address);
}

QByteArray replyHeader(quint16 address) {
    return frameHeader(kWriteCommand, address);
}

// The radio answers a read with the very frame that would write the block.
QByteArray writeFrame(quint16 address, const Block& data) {
    QByteArray frame = replyHeader(address);
    for (std::uint8_t b : data) frame.append(byteChar(b));
    return frame;
}

ReplyData replyData(const QByteArray& reply) {
    ReplyData data;
    for (std::size_t i = 0; i < data.size(); ++i) {
        const qsizetype at = kReplyDataOffset + static_cast<qsizetype>(i);
        if (at < reply.size()) data[i] = static_cast<std::uint8_t>(reply[at]);
    }
    return data;
}

}  // namespace zq::codec
