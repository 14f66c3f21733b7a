// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/port_map.h"
#include "link/serial_link.h"
#include "link/win32_com_port.h"

namespace zq::link {

// SerialLink on a Windows COM port, with plain synchronous calls: a byte goes to the driver as
// it is sent, and a take reads what the driver holds without waiting. (The serial port class
// waits for its bytes with port events, which Wine cannot give on a pseudo-terminal, so it
// would never receive there.)
//
// Windows opens a COM port for one program at a time; a port another program has is refused
// as busy. When the port fails while open (a USB cable pulled, the other end gone), it is
// closed at once and the next transfer opens it again.
class Win32SerialLink final : public SerialLink, public LinkDiagnostics {
  public:
    explicit Win32SerialLink(PortMap map = {});
    ~Win32SerialLink() override = default;

    Win32SerialLink(const Win32SerialLink&) = delete;
    Win32SerialLink& operator=(const Win32SerialLink&) = delete;

    void setPortMap(PortMap map) { map_ = std::move(map); }
    // A device named by the user ("COMn" resolved through the port map, or a device name such
    // as "\\.\COM12") takes the place of the port number until it is set back to empty. Ignored
    // while the port is open.
    void setDevice(const QString& device);

    int portNumber() const { return portNumber_; }
    // How many errors the port has reported since this link was made, failed opens included.
    int portErrorCount() const { return portErrorCount_; }

    bool open() override;
    void close() override;
    bool isOpen() const override { return port_.isOpen(); }
    void setPortNumber(int n) override;
    bool sendByte(std::uint8_t byte) override;
    QByteArray takeAll() override;

    QString deviceName() const override;
    QString lastError() const override { return lastError_; }
    // The last open failed because another program (or another link of this one) holds the
    // port; cleared by the next open.
    bool refusedAsBusy() const { return refusedAsBusy_; }

  private:
    void noteError(const QString& device, unsigned long code);

    Win32ComPort port_;
    PortMap map_;
    int portNumber_ = 1;  // the port starts on COM1
    QString device_;
    QString openDevice_;  // the device the open port was opened as, for its errors
    QString lastError_;
    int portErrorCount_ = 0;
    bool refusedAsBusy_ = false;
};

}  // namespace zq::link
