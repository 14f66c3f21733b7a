// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/port_check.h"

namespace zq::link {

QString inUseText(const QString& device) {
    const QStringList holders = programsHolding(device);
    // When no program can be named, which is always the case on Windows, the text says another
    // program instead of an empty list.
    return QStringLiteral("%1: in use by %2")
        .arg(device, holders.isEmpty() ? QStringLiteral("another program")
                                       : holders.join(QStringLiteral(", ")));
}

}  // namespace zq::link
