#include "transfer/radio_exchange.h"

#include "codec/memory_map.h"

namespace zq::transfer {

void sendReadRequest(link::LinkSession& session, std::uint16_t address, int replyWaitMs) {
    const QByteArray request = codec::readRequest(address);
    for (qsizetype i = 0; i < request.size(); ++i) {
        if (i > 0) session.wait(session.byteDelayMs);
        session.send(static_cast<std::uint8_t>(request[i]));
    }
    session.wait(replyWaitMs);
    session.take();
}

void acknowledge(link::LinkSession& session) {
    session.send(codec::kAck);
    session.wait(session.byteDelayMs);
    session.take();
}

void sendPaced(link::LinkSession& session, QByteArrayView bytes, bool pauseAfter,
               int firstPauseMs) {
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const bool last = i + 1 == bytes.size();
        if (!pauseAfter) {
            const int pause = i == 0 ? firstPauseMs : session.byteDelayMs;
            if (pause > 0) session.wait(pause);
        }
        session.send(static_cast<std::uint8_t>(bytes[i]));
        // After-pacing: the pause after the last byte is the block's settle pause.
        if (pauseAfter && !last) session.wait(session.byteDelayMs);
    }
}

}  // namespace zq::transfer
