#pragma once

#include "link/handshake.h"
#include "link/qserialport_link.h"
#include "link/real_clock.h"
#include "tests/support/temp_folder.h"

#include <QByteArray>

#include <cstdint>

namespace zq::e2e {

using test_support::TempFolder;

// Sends bytes as the utility does, each followed by a pause, then takes what came back.
inline QByteArray exchange(link::SerialLink& port, link::Clock& clock, const QByteArray& bytes,
                           int pauseMs, int settleMs) {
    for (const char byte : bytes) {
        port.sendByte(static_cast<std::uint8_t>(byte));
        clock.waitMs(pauseMs);
    }
    clock.waitMs(settleMs);
    return port.takeAll();
}

}  // namespace zq::e2e
