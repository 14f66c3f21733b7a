#pragma once

#include "editor/form_state.h"
#include "link/link_session.h"
#include "link/port_selection.h"
#include "transfer/transfer_observer.h"

namespace zq::transfer {

// Writes the configuration the form holds into the radio: the scan checks, the handshake and
// the 73 paced blocks. The form is only read. Messages go through the form's prompter.
TransferResult writeToRadio(const editor::FormState& form, link::LinkSession& session,
                            link::PortSelection& ports, TransferObserver& observer);

// The checks made before anything is sent; true when the scan settings can be written.
bool scanSettingsWritable(const editor::FormState& form);

}  // namespace zq::transfer
