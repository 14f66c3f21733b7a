// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fleet/radio_job.h"
#include "i18n/shown_text.h"

#include <QString>
#include <QStringList>

namespace zq::fleet {

// What became of one radio of a fleet, in a few words, or in the transfer's own message when it
// failed (the same as for one radio, with the line that the radio holds a partial configuration
// where it does): the fleet dialog's result column and zq572ctl's line.
QString outcomeText(const RadioOutcome& outcome, i18n::Reader reader);

// The lines a radio's outcome text leaves out, as shown: the further lines of its failure
// (which blocks it refused, the read-back's message) and its notes.
QStringList outcomeDetails(const RadioOutcome& outcome);

}  // namespace zq::fleet
