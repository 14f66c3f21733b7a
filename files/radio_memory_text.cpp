// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/radio_memory_text.h"

#include <QString>

#include <functional>
#include <set>

namespace zq::files {

namespace {

using codec::ReplyData;

// Every block a read keeps, in the order the read asks for them, with the place it is kept in.
void forEachBlock(const codec::RadioReplies& replies,
                  const std::function<void(quint16, const ReplyData&)>& visit) {
    // Decoded blocks come first, then each uninterpreted block in kUninterpretedBlocks order. The
    // writer and the parser's final count both go through this function, so they agree on which
    // blocks make a complete read.
    codec::forEachDecodedBlock(replies, visit);
    for (std::size_t i = 0; i < codec::kUninterpretedBlocks.size(); ++i)
        visit(codec::kUninterpretedBlocks[i], replies.uninterpreted[i]);
}

// replyBlockAt hands back a const pointer into `replies`, which is the caller's non-const object,
// so the cast gives write access to that same block. An address that neither group keeps yields
// nullptr, and the parser then rejects the whole text.
ReplyData* blockAt(codec::RadioReplies& replies, quint16 address) {
    if (const codec::ReplyData* kept = codec::replyBlockAt(replies, address))
        return const_cast<ReplyData*>(kept);
    for (std::size_t i = 0; i < codec::kUninterpretedBlocks.size(); ++i)
        if (codec::kUninterpretedBlocks[i] == address) return &replies.uninterpreted[i];
    return nullptr;
}

// The token for a byte whose optional is empty. The parser skips such a token, so that byte stays
// unset.
constexpr char kMissingByte[] = "--";

}  // namespace

QByteArray radioMemoryText(const codec::RadioReplies& replies, const QStringList& notes) {
    QByteArray text =
        "# ZQ-572 radio memory as read: the block's address, then its 8 bytes in hex\n"
        "# (-- a byte that never came)\n";
    forEachBlock(replies, [&](quint16 address, const ReplyData& data) {
        // The address as four uppercase hex digits, so address 16 prints as "0010".
        text += QByteArray::number(address, 16).rightJustified(4, '0').toUpper() + ':';
        for (const codec::OptionalByte& byte : data)
            text += ' ' + (byte ? QByteArray::number(*byte, 16).rightJustified(2, '0').toUpper()
                                : QByteArray(kMissingByte));
        text += '\n';
    });
    // Notes go after every block as "#" lines, which the parser skips.
    for (const QString& note : notes) text += "# " + note.toUtf8() + '\n';
    return text;
}

std::optional<codec::RadioReplies> radioMemoryOfText(QByteArrayView text) {
    codec::RadioReplies replies;
    std::set<quint16> seen;
    for (QByteArray line : QByteArray(text.data(), text.size()).split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        const qsizetype colon = line.indexOf(':');
        if (colon < 0) return std::nullopt;
        bool ok = false;
        // The address is read as hex, so "0010" gives 16. Values over 0xFFFF are rejected before
        // the narrowing cast, which would otherwise turn 0x10010 into 0x0010.
        const uint address = line.left(colon).toUInt(&ok, 16);
        if (!ok || address > 0xFFFF) return std::nullopt;
        ReplyData* block = blockAt(replies, static_cast<quint16>(address));
        // A second line for an address makes insert return false, and the text is rejected. `seen`
        // also serves as the count of distinct blocks for the final check.
        if (!block || !seen.insert(static_cast<quint16>(address)).second) return std::nullopt;
        // The bytes are split on single spaces, so two spaces between bytes leave an empty token.
        // That token then fails the count or the hex check.
        const QList<QByteArray> bytes = line.mid(colon + 1).trimmed().split(' ');
        if (bytes.size() != codec::kBlockLength) return std::nullopt;
        for (std::size_t i = 0; i < block->size(); ++i) {
            const QByteArray& b = bytes[static_cast<qsizetype>(i)];
            if (b == kMissingByte) continue;
            const uint value = b.toUInt(&ok, 16);
            // The size check also rejects tokens that toUInt accepts, such as "5" or "005". Each
            // byte must be exactly two hex digits.
            if (!ok || b.size() != 2) return std::nullopt;
            (*block)[i] = static_cast<std::uint8_t>(value);
        }
    }
    // Every block a read keeps, or the text is not a read's.
    std::size_t blocks = 0;
    forEachBlock(replies, [&](quint16, const ReplyData&) { ++blocks; });
    // `seen` holds only addresses that blockAt accepted, each once. Equal counts therefore mean
    // every kept block appeared.
    if (seen.size() != blocks) return std::nullopt;
    return replies;
}

}  // namespace zq::files
