// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/win32_serial_link.h"

#include <string>

namespace zq::link {

Win32SerialLink::Win32SerialLink(PortMap map) : map_(std::move(map)) {}

void Win32SerialLink::setDevice(const QString& device) {
    if (isOpen()) return;
    // A user's "COMn" is resolved through the map now, when it is set, so a later setPortMap does
    // not change a device already chosen.
    device_ = device.isEmpty() ? QString() : map_.resolve(device);
}

QString Win32SerialLink::deviceName() const {
    return device_.isEmpty() ? map_.deviceFor(portNumber_) : device_;
}

bool Win32SerialLink::open() {
    if (isOpen()) return true;
    const QString device = deviceName();
    // Cleared before every attempt, so a success or a failure of any other kind leaves it false.
    refusedAsBusy_ = false;
    if (const unsigned long code = port_.open(device.toStdWString()); code != 0) {
        noteError(device, code);
        refusedAsBusy_ = classifyOpenError(code) == Win32OpenFailure::Busy;
        return false;
    }
    // Kept apart from deviceName() because setPortMap can change what deviceName() returns while
    // the port is open; errors then still name the device really opened.
    openDevice_ = device;
    lastError_.clear();
    return true;
}

void Win32SerialLink::close() {
    port_.close();
}

void Win32SerialLink::setPortNumber(int n) {
    if (isOpen() || n < 1) return;
    portNumber_ = n;
}

bool Win32SerialLink::sendByte(std::uint8_t byte) {
    if (!isOpen()) return false;
    if (const unsigned long code = port_.writeByte(byte); code != 0) {
        noteError(openDevice_, code);
        // Closing on the first failed write makes isOpen() false, so the next open() starts afresh
        // on the port.
        port_.close();
        return false;
    }
    return true;
}

QByteArray Win32SerialLink::takeAll() {
    if (!isOpen()) return {};
    std::string bytes;
    // Bytes read before a failing read are still returned, and the port is closed as for a failed
    // write.
    if (const unsigned long code = port_.readWaiting(bytes); code != 0) {
        noteError(openDevice_, code);
        port_.close();
    }
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

void Win32SerialLink::noteError(const QString& device, unsigned long code) {
    // Counts every error noted here, failed opens and failed transfers alike.
    ++portErrorCount_;
    lastError_ =
        QStringLiteral("%1: %2").arg(device, QString::fromStdWString(win32ErrorText(code)));
}

}  // namespace zq::link
