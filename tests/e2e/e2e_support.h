// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/handshake.h"
#include "link/port_link.h"
#include "link/real_clock.h"
#include "tests/support/temp_folder.h"

#include <QByteArray>
#include <QProcess>
#include <QStringList>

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

#ifdef ZQ572_SIM_PROGRAM
// Starts zq572-sim and waits until it says where the radio is.
inline bool startSimulator(QProcess& process, const QStringList& arguments) {
    process.start(QStringLiteral(ZQ572_SIM_PROGRAM), arguments);
    if (!process.waitForStarted(5000)) return false;
    while (!process.canReadLine())
        if (!process.waitForReadyRead(5000)) return false;
    return process.readLine().startsWith("zq572-sim: radio on /dev/");
}
#endif

}  // namespace zq::e2e
