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

}  // namespace

QByteArray readRequest(quint16 address) {
    QByteArray frame;
    frame.reserve(kReadRequestSize);
    frame.append(byteChar(kReadCommand));
    appendAddress(frame, address);
    frame.append(byteChar(kBlockLength));
    return frame;
}

QByteArray replyHeader(quint16 address) {
    QByteArray header;
    header.reserve(kReplyDataOffset);
    header.append(byteChar(kWriteCommand));
    appendAddress(header, address);
    header.append(byteChar(kBlockLength));
    return header;
}

// The radio answers a read with the very frame that would write the block.
QByteArray writeFrame(quint16 address, const Block& data) {
    QByteArray frame = replyHeader(address);
    frame.reserve(kWriteFrameSize);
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
