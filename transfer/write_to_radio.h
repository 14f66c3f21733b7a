#pragma once

#include "link/link_session.h"
#include "link/port_selection.h"
#include "model/radio_configuration.h"
#include "transfer/transfer_observer.h"

namespace zq::transfer {

// Writes a configuration into the radio: the scan checks, the handshake and the 73 paced
// blocks, each block's data encoded just before it is sent.
TransferResult writeToRadio(const model::RadioConfiguration& configuration,
                            link::LinkSession& session, link::PortSelection& ports,
                            TransferObserver& observer);

// The checks made before anything is sent; true when the scan settings can be written.
bool scanSettingsWritable(const model::Settings& settings);

}  // namespace zq::transfer
