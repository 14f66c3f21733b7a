// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/link_session.h"

#include "link/port_selection.h"

namespace zq::link {

void prepareTransfer(LinkSession& session, PortSelection& ports) {
    ports.readData(session.link);
    if (!session.link.isOpen()) {
        session.link.open();
        // This wait uses the delay from before the assignment below, so in the first transfer of a
        // run it waits 0 ms.
        session.wait(session.byteDelayMs);
    }
    session.byteDelayMs = kTransferByteDelayMs;
}

}  // namespace zq::link
