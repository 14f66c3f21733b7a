#pragma once

#include "editor/form_state.h"
#include "link/link_session.h"
#include "link/port_selection.h"
#include "transfer/transfer_observer.h"

namespace zq::transfer {

// Reads the radio's whole configuration into the form: 33 channel slots, the scan, scan-list,
// function and band blocks, setting each through the controls' own rules under the guard flags.
//
// The read works on a copy of the form and hands it over only when the radio answered to the
// end: a read that breaks off leaves the configuration and the channel list exactly as they
// were, so what is shown, saved or written is never a mix of two radios.
TransferResult readFromRadio(editor::FormState& form, link::LinkSession& session,
                             link::PortSelection& ports, TransferObserver& observer);

}  // namespace zq::transfer
