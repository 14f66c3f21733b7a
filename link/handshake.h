// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/clock.h"
#include "link/link_session.h"
#include "link/serial_link.h"

namespace zq::link {

// Puts the radio into programming mode: STX, "PROGRAM" letter by letter, STX, ACK, each with
// its pause (multiples of session.byteDelayMs), taking the radio's bytes after the letters,
// after the second STX and after the ACK. Succeeds if and only if the last take starts with
// 0x06; what came before is not examined. session.rxBuffer holds the last take afterwards.
bool programHandshake(LinkSession& session);

// The same with a pause of its own, for callers that keep no session.
bool programHandshake(SerialLink& link, Clock& clock, int byteDelayMs);

}  // namespace zq::link
