// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <vector>

namespace zq::link {

// What the system says about one of its serial ports.
struct SerialPortFacts {
    QString device;         // "/dev/ttyUSB0"; "COM3" on Windows
    QString description;    // "USB2.0-Serial"
    QString vendorProduct;  // USB vendor and product ids, "1a86:7523"; empty when not USB
    QString maker;
    QString serialNumber;

    friend bool operator==(const SerialPortFacts&, const SerialPortFacts&) = default;
};

// The serial ports the system lists, by device. Pseudo-terminals are not among them.
std::vector<SerialPortFacts> listSerialPorts();

// The device with what the system says of it, for a tool tip: "COM3: USB-SERIAL CH340
// (1a86:7523)", or the device alone when the system does not list it.
QString describedDevice(const QString& device, const std::vector<SerialPortFacts>& ports);

// The ports of `after` whose device `before` did not have: a cable just plugged in.
std::vector<SerialPortFacts> portsThatAppeared(const std::vector<SerialPortFacts>& before,
                                               const std::vector<SerialPortFacts>& after);

}  // namespace zq::link
