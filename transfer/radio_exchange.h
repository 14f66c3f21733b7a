// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/link_session.h"

#include <QByteArrayView>

#include <cstdint>

namespace zq::transfer {

// The byte-level exchanges shared by the read and the write, each paced by the session's byte
// delay.

// 'R', address high, address low, 0x08, a byte delay between the bytes; then `replyWaitMs`
// and the take of the reply into the session's buffer.
void sendReadRequest(link::LinkSession& session, std::uint16_t address, int replyWaitMs);

// How the bytes taken after a read request stand against the reply it asks for.
enum class ReplyState {
    Missing,  // nothing came
    Begun,    // the reply's first bytes; the rest is still on its way
    Whole,    // the reply, exactly
    Foreign,  // not this reply: another block's, one of another length, stray bytes
};
ReplyState replyState(QByteArrayView bytes, std::uint16_t address);

// The longest the rest of a reply that has begun is waited for: on a cable at 9600 baud the
// 12 bytes of a reply take 12.5 ms, and a USB adapter may keep the last of them for its latency
// timer (16 ms) before it passes them on.
inline constexpr int kReplyCompletionMs = 40;

// Makes the session's buffer, as the request's take left it, the reply to `address`, or finds
// that it is not. With `answerOwed` (the radio's answer to an earlier acknowledgement had not
// come by its take), a 0x06 in front of the reply is that answer and is dropped. A reply that
// has begun is taken on, a byte delay at a time, for up to kReplyCompletionMs. True when the
// buffer then holds exactly the reply; nothing else may be used as the block's data.
bool completeReply(link::LinkSession& session, std::uint16_t address, bool answerOwed);

// 0x06, a byte delay, and the take of the radio's answer.
void acknowledge(link::LinkSession& session);

// Whether the take after a write frame holds the radio's 0x06 for it, where the write requires
// it: the first byte is 0x06 and, when the answers to `answersOwed` earlier frames had not come
// by their takes, the byte after those is 0x06 as well, if it has come. A late answer to an
// earlier frame is never taken for this frame's own.
bool frameAcknowledged(QByteArrayView take, int answersOwed);
// The answers still owed after a frame's take: the earlier ones and this frame's, less those
// that came.
int answersOwedAfter(QByteArrayView take, int answersOwed);

// Sends bytes one at a time; pauses stand before every byte (the first `firstPauseMs`, the
// others a byte delay), or after every byte when `pauseAfter` is set.
void sendPaced(link::LinkSession& session, QByteArrayView bytes, bool pauseAfter, int firstPauseMs);

}  // namespace zq::transfer
