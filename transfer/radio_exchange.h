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

// 0x06, a byte delay, and the take of the radio's answer.
void acknowledge(link::LinkSession& session);

// Sends bytes one at a time; pauses stand before every byte (the first `firstPauseMs`, the
// others a byte delay), or after every byte when `pauseAfter` is set.
void sendPaced(link::LinkSession& session, QByteArrayView bytes, bool pauseAfter, int firstPauseMs);

}  // namespace zq::transfer
