// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/port_map.h"
#include "link/serial_link.h"

#include <QSerialPort>

namespace zq::link {

// SerialLink on a real serial port (or a pseudo-terminal, which behaves like one).
//
// The device is opened by its real path, whatever link names it, and held with an exclusive
// lock on the device itself besides the serial port class's lock file: two programs (or two
// ports of one program) that name one device by different paths never talk to it at once.
//
// Bytes are written to the device as they are sent, and a take reads whatever the driver holds
// even when no event loop ran since the bytes arrived. When the device reports a read or
// resource error (a cable pulled, the emulator gone), the port is closed at once: left open,
// it would report the same error over and over. The next transfer opens it again.
class QSerialPortLink final : public SerialLink, public LinkDiagnostics {
  public:
    explicit QSerialPortLink(PortMap map = {});
    ~QSerialPortLink() override;

    QSerialPortLink(const QSerialPortLink&) = delete;
    QSerialPortLink& operator=(const QSerialPortLink&) = delete;

    void setPortMap(PortMap map) { map_ = std::move(map); }
    // A device named by the user (a path, or "COMn" resolved through the port map) takes the
    // place of the port number until it is set back to empty. Ignored while the port is open.
    void setDevice(const QString& device);

    int portNumber() const { return portNumber_; }
    // How many errors the device has reported since this link was made (not counting the
    // modem lines a pseudo-terminal lacks).
    int portErrorCount() const { return portErrorCount_; }

    bool open() override;
    void close() override;
    bool isOpen() const override;
    void setPortNumber(int n) override;
    bool sendByte(std::uint8_t byte) override;
    QByteArray takeAll() override;

    QString deviceName() const override;
    QString lastError() const override { return lastError_; }
    // The last open failed because another program (or another port of this one) holds the
    // device; cleared by the next open that succeeds.
    bool refusedAsBusy() const { return refusedAsBusy_; }

  private:
    void onPortError(QSerialPort::SerialPortError error);
    void closeFailedPort();

    QSerialPort port_;
    PortMap map_;
    int portNumber_ = 1;  // the port starts on COM1
    QString device_;
    QString lastError_;
    int portErrorCount_ = 0;
    bool refusedAsBusy_ = false;
    bool failed_ = false;  // a read or resource error arrived; the port is to be closed
    bool closeQueued_ = false;
};

}  // namespace zq::link
