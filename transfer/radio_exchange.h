// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/link_session.h"

#include <QByteArrayView>

#include <cstdint>
#include <optional>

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

// How the bytes of a write frame's take are shared out among the frames they answer. The radio
// answers each frame once, in order, but an answer may come after its frame's take: the first
// bytes then answer the earlier frames whose answers had not come by their takes (`answersOwed`
// of them, oldest first), the next one is this frame's own, and any after that answers nothing.
// A late 0x15 is thereby the refusal of the frame it answers, never of the frame whose take it
// happened to fall into.
struct FrameAnswers {
    QByteArray late;                  // answers to earlier frames, oldest first
    std::optional<std::uint8_t> own;  // this frame's answer, when it has come
};
FrameAnswers shareAnswers(QByteArrayView take, int answersOwed);

// Whether the take after a write frame holds the radio's 0x06 for it, where the write requires
// it: something came, every late answer in front is a 0x06 or a 0x15 (an earlier frame's
// refusal, which is that frame's matter), and this frame's own answer is 0x06. When its answer
// has not come, the last byte must be 0x06 as well: an earlier frame's answer may never come
// (those answers are not required), so the last byte may be this frame's own.
bool frameAcknowledged(QByteArrayView take, int answersOwed);
// Sends bytes one at a time; pauses stand before every byte (the first `firstPauseMs`, the
// others a byte delay), or after every byte when `pauseAfter` is set.
void sendPaced(link::LinkSession& session, QByteArrayView bytes, bool pauseAfter, int firstPauseMs);

}  // namespace zq::transfer
