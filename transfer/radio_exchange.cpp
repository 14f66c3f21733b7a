// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/radio_exchange.h"

#include "codec/memory_map.h"

#include <algorithm>

namespace zq::transfer {

void sendReadRequest(link::LinkSession& session, std::uint16_t address, int replyWaitMs) {
    const QByteArray request = codec::readRequest(address);
    for (qsizetype i = 0; i < request.size(); ++i) {
        // A byte delay stands between bytes, not before the first, so the four request bytes get
        // three delays.
        if (i > 0) session.wait(session.byteDelayMs);
        session.send(static_cast<std::uint8_t>(request[i]));
    }
    session.wait(replyWaitMs);
    // The take fills the session's buffer, which completeReply then judges against the address.
    session.take();
}

ReplyState replyState(QByteArrayView bytes, std::uint16_t address) {
    if (bytes.isEmpty()) return ReplyState::Missing;
    const QByteArray header = codec::replyHeader(address);
    // Only as many bytes as have come are compared with the header; for example, three bytes that
    // match the header's first three count as Begun.
    const qsizetype compared = std::min(bytes.size(), header.size());
    if (bytes.first(compared) != QByteArrayView(header).first(compared)) return ReplyState::Foreign;
    if (bytes.size() < codec::kReplySize) return ReplyState::Begun;
    // A take longer than kReplySize is Foreign even when its header is right.
    return bytes.size() == codec::kReplySize ? ReplyState::Whole : ReplyState::Foreign;
}

bool completeReply(link::LinkSession& session, std::uint16_t address, bool answerOwed) {
    QByteArray& reply = session.rxBuffer;
    if (answerOwed && !reply.isEmpty() && static_cast<std::uint8_t>(reply.front()) == codec::kAck) {
        const ReplyState behind = replyState(QByteArrayView(reply).sliced(1), address);
        // The 0x06 is dropped only when what follows it is this reply, begun or whole; otherwise
        // the buffer is judged as it stands.
        if (behind == ReplyState::Begun || behind == ReplyState::Whole) reply.remove(0, 1);
    }
    // The step is at least 1 ms, so a zero byte delay still moves the loop toward
    // kReplyCompletionMs; at a 10 ms delay there are at most four waits.
    const int step = std::max(session.byteDelayMs, 1);
    for (int waited = 0;
         replyState(reply, address) == ReplyState::Begun && waited < kReplyCompletionMs;
         waited += step) {
        session.wait(step);
        // Bytes come straight from the link and are appended, so what the buffer already holds is
        // kept.
        reply += session.link.takeAll();
    }
    return replyState(reply, address) == ReplyState::Whole;
}

void acknowledge(link::LinkSession& session) {
    session.send(codec::kAck);
    session.wait(session.byteDelayMs);
    session.take();
}

FrameAnswers shareAnswers(QByteArrayView take, int answersOwed) {
    // A negative count is taken as zero.
    const qsizetype owed = std::max(answersOwed, 0);
    FrameAnswers answers{take.first(std::min(take.size(), owed)).toByteArray(), std::nullopt};
    // The byte at index `owed` is this frame's own; for example, take 06 15 06 with two owed gives
    // late 06 15 and own 06.
    if (take.size() > owed) answers.own = static_cast<std::uint8_t>(take[owed]);
    return answers;
}

bool frameAcknowledged(QByteArrayView take, int answersOwed) {
    if (take.isEmpty()) return false;
    const FrameAnswers answers = shareAnswers(take, answersOwed);
    const bool lateAreAnswers = std::ranges::all_of(answers.late, [](char byte) {
        const auto b = static_cast<std::uint8_t>(byte);
        return b == codec::kAck || b == codec::kNak;
    });
    const auto ownOrLast =
        answers.own ? *answers.own : static_cast<std::uint8_t>(answers.late.back());
    return lateAreAnswers && ownOrLast == codec::kAck;
}

void sendPaced(link::LinkSession& session, QByteArrayView bytes, bool pauseAfter,
               int firstPauseMs) {
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const bool last = i + 1 == bytes.size();
        if (!pauseAfter) {
            // A pause of zero or less is skipped.
            const int pause = i == 0 ? firstPauseMs : session.byteDelayMs;
            if (pause > 0) session.wait(pause);
        }
        session.send(static_cast<std::uint8_t>(bytes[i]));
        // After-pacing: the pause after the last byte is the block's settle pause.
        if (pauseAfter && !last) session.wait(session.byteDelayMs);
    }
}

}  // namespace zq::transfer
