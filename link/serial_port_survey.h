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

// The ports of `after` whose device `before` did not have: a cable just plugged in.
std::vector<SerialPortFacts> portsThatAppeared(const std::vector<SerialPortFacts>& before,
                                               const std::vector<SerialPortFacts>& after);

}  // namespace zq::link
