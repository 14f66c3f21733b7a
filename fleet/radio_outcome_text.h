// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fleet/radio_job.h"
#include "i18n/shown_text.h"

#include <QString>

namespace zq::fleet {

// What became of one radio of a fleet, in a few words, or in the transfer's own message when it
// failed (the same as for one radio): the fleet dialog's result column and zq572ctl's line.
QString outcomeText(const RadioOutcome& outcome, i18n::Reader reader);

}  // namespace zq::fleet
