// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/com_port_radio.h"

#include <string>

namespace zq::sim {

namespace {

// A read waits this long for the first byte when none is there. Windows ends the wait as soon
// as one comes; Wine (on a pseudo-terminal) waits it out, so it is kept to a millisecond, the
// resolution of the radio's clock. It also bounds how long a stop request waits.
constexpr unsigned long kReadWaitMs = 1;

}  // namespace

ComPortRadio::ComPortRadio(RadioEmulator& radio, const link::Clock& clock, link::Trace* trace)
    : schedule_(radio, clock, trace) {}

QString ComPortRadio::open(const QString& port) {
    close();
    portName_ = port;
    if (const unsigned long code = port_.open(port.toStdWString()); code != 0)
        return errorText(code);
    return {};
}

void ComPortRadio::close() {
    port_.close();
    schedule_.clear();
}

bool ComPortRadio::run() {
    if (!port_.isOpen()) return false;
    while (!stop_) {
        std::string received;
        if (const unsigned long code = port_.readWaiting(received, kReadWaitMs); code != 0) {
            lastError_ = errorText(code);
            return false;
        }
        if (!received.empty())
            schedule_.receive(QByteArray(received.data(), static_cast<qsizetype>(received.size())));
        const QByteArray due = schedule_.takeDue();
        if (due.isEmpty()) continue;
        if (const unsigned long code = port_.writeBytes(due.toStdString()); code != 0) {
            lastError_ = errorText(code);
            return false;
        }
    }
    return true;
}

QString ComPortRadio::errorText(unsigned long code) const {
    return QStringLiteral("%1: %2").arg(portName_,
                                        QString::fromStdWString(link::win32ErrorText(code)));
}

}  // namespace zq::sim
