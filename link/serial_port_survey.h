// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "i18n/shown_text.h"

#include <QString>
#include <QStringList>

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

// A table of ports, as the port settings window and zq572ctl ports show them: the columns'
// titles, and one port's row, a fact to a column.
QStringList serialPortTitles(i18n::Reader reader);
QStringList serialPortRow(const SerialPortFacts& port);

// The serial ports the system lists, by device. Pseudo-terminals are not among them.
std::vector<SerialPortFacts> listSerialPorts();

// The device with what the system says of it, for a tool tip: "COM3: USB-SERIAL CH340
// (1a86:7523)", or the device alone when the system does not list it.
QString describedDevice(const QString& device, const std::vector<SerialPortFacts>& ports);

// The ports of `after` whose device `before` did not have: a cable just plugged in.
std::vector<SerialPortFacts> portsThatAppeared(const std::vector<SerialPortFacts>& before,
                                               const std::vector<SerialPortFacts>& after);

}  // namespace zq::link
