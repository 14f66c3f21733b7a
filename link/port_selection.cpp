// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/port_selection.h"

namespace zq::link {

namespace {

bool isMenuPort(int n) {
    return n >= kFirstPortNumber && n <= kLastPortNumber;
}

}  // namespace

PortSelection::PortSelection(SettingsFile file) : file_(std::move(file)) {}

void PortSelection::readData(SerialLink& link) {
    const auto stored = file_.readPortNumber();
    if (!stored) return;
    portNumber_ = *stored;
    // A stored value outside 1..4 is still kept as PortNumber and written back by writeData, but
    // it neither moves the check mark nor reaches the link. For example, a stored 7 leaves
    // checkedPort() on its previous item.
    if (!isMenuPort(portNumber_)) return;
    checkedPort_ = portNumber_;
    link.setPortNumber(portNumber_);
}

bool PortSelection::writeData() const {
    return file_.writePortNumber(portNumber_);
}

bool PortSelection::selectPort(int n, SerialLink& link) {
    if (!isMenuPort(n)) return false;
    checkedPort_ = n;
    link.close();
    link.setPortNumber(n);
    portNumber_ = static_cast<std::int16_t>(n);
    // The result is not looked at: the port opens whether or not the number was stored.
    writeData();
    return link.open();
}

}  // namespace zq::link
