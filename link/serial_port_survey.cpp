// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/serial_port_survey.h"

#include <QCoreApplication>
#include <QSerialPortInfo>

#include <algorithm>
#include <array>

namespace zq::link {

namespace {

// One column of the port table: its window title (a translatable source text), its command-line
// title and the SerialPortFacts member it shows. Titles and rows are built from the same list, so
// they stay in step.
struct PortColumn {
    const char* windowTitle;  // a source text for the translation
    const char* commandLineTitle;
    QString SerialPortFacts::*fact;
};

// The order of these entries is the column order of both serialPortTitles and serialPortRow. A new
// entry also needs the array's size raised.
constexpr std::array<PortColumn, 5> kPortColumns{{
    {QT_TRANSLATE_NOOP("zq572", "设备"), "device", &SerialPortFacts::device},
    {QT_TRANSLATE_NOOP("zq572", "描述"), "description", &SerialPortFacts::description},
    {QT_TRANSLATE_NOOP("zq572", "USB 厂商:产品"), "USB id", &SerialPortFacts::vendorProduct},
    {QT_TRANSLATE_NOOP("zq572", "制造商"), "maker", &SerialPortFacts::maker},
    {QT_TRANSLATE_NOOP("zq572", "序列号"), "serial number", &SerialPortFacts::serialNumber},
}};

}  // namespace

QStringList serialPortTitles(i18n::Reader reader) {
    QStringList titles;
    for (const PortColumn& column : kPortColumns)
        titles.append(i18n::shownFor(reader, column.windowTitle, column.commandLineTitle));
    return titles;
}

QStringList serialPortRow(const SerialPortFacts& port) {
    QStringList row;
    // The member pointer picks each column's field out of `port`, in table order.
    for (const PortColumn& column : kPortColumns) row.append(port.*column.fact);
    return row;
}

std::vector<SerialPortFacts> listSerialPorts() {
    std::vector<SerialPortFacts> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
#ifdef Q_OS_WIN
        // "COM3", as the user and the port map name it, not "\\.\COM3".
        const QString device = info.portName();
#else
        // The full path, such as /dev/ttyUSB0. describedDevice and portsThatAppeared compare by
        // this string.
        const QString device = info.systemLocation();
#endif
        SerialPortFacts facts{
            device, info.description(), {}, info.manufacturer(), info.serialNumber()};
        // The id is shown only when both halves are known. Each half is four zero-padded lowercase
        // hex digits: vendor 0x12 and product 0xab give "0012:00ab".
        if (info.hasVendorIdentifier() && info.hasProductIdentifier())
            facts.vendorProduct = QStringLiteral("%1:%2")
                                      .arg(info.vendorIdentifier(), 4, 16, QLatin1Char('0'))
                                      .arg(info.productIdentifier(), 4, 16, QLatin1Char('0'));
        ports.push_back(std::move(facts));
    }
    // Sorting by device makes the list independent of enumeration order. QString compares by code
    // unit, so "/dev/ttyUSB10" sorts before "/dev/ttyUSB2".
    std::sort(ports.begin(), ports.end(), [](const SerialPortFacts& a, const SerialPortFacts& b) {
        return a.device < b.device;
    });
    return ports;
}

QString describedDevice(const QString& device, const std::vector<SerialPortFacts>& ports) {
    const auto it = std::find_if(ports.begin(), ports.end(),
                                 [&](const SerialPortFacts& p) { return p.device == device; });
    // A device missing from the list, or one without a description, is shown by name alone.
    // Otherwise "/dev/ttyUSB0" with description "USB Serial" and id "0012:00ab" becomes
    // "/dev/ttyUSB0: USB Serial (0012:00ab)".
    if (it == ports.end() || it->description.isEmpty()) return device;
    QString text = QStringLiteral("%1: %2").arg(device, it->description);
    if (!it->vendorProduct.isEmpty()) text += QStringLiteral(" (%1)").arg(it->vendorProduct);
    return text;
}

std::vector<SerialPortFacts> portsThatAppeared(const std::vector<SerialPortFacts>& before,
                                               const std::vector<SerialPortFacts>& after) {
    std::vector<SerialPortFacts> appeared;
    for (const SerialPortFacts& port : after) {
        // Ports are matched by device name only, so a port whose description changed under the
        // same name does not count as new.
        const bool known = std::any_of(before.begin(), before.end(), [&](const SerialPortFacts& b) {
            return b.device == port.device;
        });
        // New ports keep their order from `after`. An empty `before` returns all of `after`.
        if (!known) appeared.push_back(port);
    }
    return appeared;
}

}  // namespace zq::link
