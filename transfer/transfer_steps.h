// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/link_session.h"
#include "link/port_selection.h"
#include "transfer/transfer_observer.h"

#include <QString>

namespace zq::transfer {

// The start the read and the write share: the window disabled, the port prepared, the
// handshake; then the status text, a byte delay, and the progress bar at 0 of `progressSteps`.
// False when the radio did not answer: that has been reported and the window enabled again.
bool enterProgrammingMode(link::LinkSession& session, link::PortSelection& ports,
                          TransferObserver& observer, const QString& status, int progressSteps);

// The end of a transfer whose radio stopped acknowledging: the message, then the status text
// emptied, the progress bar hidden and the window enabled again.
void endWithConnectionError(TransferObserver& observer);

// The status text emptied, the progress bar hidden, the window enabled again.
void endTransfer(TransferObserver& observer);

}  // namespace zq::transfer
