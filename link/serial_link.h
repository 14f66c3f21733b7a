// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace zq::link {

// The port operations the radio protocol is built on. None of them reports a failure to the
// user: a port that cannot be opened or written simply yields nothing to take, and the protocol's
// acknowledgement checks turn that into the message the user sees.
class SerialLink {
  public:
    virtual ~SerialLink() = default;

    // Opens the chosen port with the radio's fixed settings (9600 8N1, no flow control, binary).
    // Opening an open port does nothing and succeeds.
    virtual bool open() = 0;
    // Closing a closed port does nothing.
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Chooses COMn for the next open; ignored while the port is open.
    virtual void setPortNumber(int n) = 0;
    // Sends one byte unchanged; false when it could not be sent (closed or failed port).
    virtual bool sendByte(std::uint8_t byte) = 0;
    // Every byte received since the previous take, without waiting: empty when nothing arrived
    // or the port cannot be read.
    virtual QByteArray takeAll() = 0;
    // What the bytes meant, for a link that keeps a record of them (a trace); others ignore it.
    virtual void note(const QString& text) { (void)text; }
};

// What a person looking into a connection problem wants to know. Kept apart from SerialLink
// because no transfer may depend on it.
class LinkDiagnostics {
  public:
    virtual ~LinkDiagnostics() = default;

    // The device the next open uses (or the open port uses).
    virtual QString deviceName() const = 0;
    // The most recent open failure or port error, empty when there was none.
    virtual QString lastError() const = 0;
};

}  // namespace zq::link
