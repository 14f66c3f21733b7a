// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codec/radio_replies.h"
#include "codec/undecoded_codes.h"
#include "editor/prompter.h"
#include "files/history.h"
#include "link/link_session.h"
#include "link/port_selection.h"
#include "model/configuration_diff.h"
#include "model/radio_configuration.h"
#include "transfer/transfer_observer.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace zq::fleet {

enum class RadioTask { Read, Write };

// What is to be done with one radio: read it, or write a configuration into it and, when asked,
// read it back and compare.
struct RadioJob {
    RadioTask task = RadioTask::Read;
    model::RadioConfiguration configuration;  // what a write sends
    bool verify = false;                      // a write is read back and compared
};

// How one radio's job ended.
struct RadioOutcome {
    // The read's or the write's result; for a write that was verified, the read-back's when it
    // broke off (a radio that stopped answering is told as such, never as a difference; see
    // verifyIncomplete).
    transfer::TransferResult result = transfer::TransferResult::NoRadio;
    // The first line of the message the transfer showed, when it failed: the same as for a
    // single radio.
    QString failure;
    // The further lines of the failure's messages, in the order shown: which blocks the radio
    // refused, that it holds a partial configuration (kPartialWriteText), the read-back's own
    // message.
    QStringList failureDetails;
    // Notes of a transfer, whether it failed or not (blocks without configuration refused).
    QStringList notes;
    // A write that went to its end, with a verify whose read-back did not: what the radio holds
    // is not known. `result` is then the read-back's.
    bool verifyIncomplete = false;
    // A write that was read back to its end; `differences` then says by channel and setting
    // where the radio does not hold what was written (empty: it holds it all).
    bool verified = false;
    QStringList differences;
    // A read: what the radio answered and the configuration it holds.
    codec::RadioReplies replies;
    std::optional<model::RadioConfiguration> configuration;
    // A read: the codes the configuration cannot hold as the radio means them (the read still
    // succeeded; each is to be told), and where the history kept the radio's own memory.
    std::vector<codec::UndecodedCode> undecoded;
    QString memoryPath;
    // Where keeping the history failed; the job went on without it.
    QString historyError;

    bool succeeded() const {
        return result == transfer::TransferResult::Success && differences.isEmpty();
    }
};

// The values of `configuration` that a radio cannot hold: what a read gives back after the
// write differs from what was asked ("1.0" MHz comes back as 100.00000). Empty when every
// value can be written.
std::vector<model::ConfigurationDifference> unwritableValues(
    const model::RadioConfiguration& configuration);

// The checks before a write that a person answers: values the radio cannot hold are told
// (titled "系统信息") and refuse the write; a configuration without any channel, which would
// empty the radio, is asked about ("请确认"). True when the write may go ahead.
bool writeAdmitted(const model::RadioConfiguration& configuration, editor::Prompter& prompter);
// A write that would go ahead (its scan settings can be written) and empty every channel.
// (Values that stand in for codes a read could not decode are the caller's to ask about: the
// window knows them from its form, zq572ctl from the history, see files::History::memoryOfRead.)
bool writesEmptyConfiguration(const model::RadioConfiguration& configuration);

// Runs one radio's job on the session's port and clock, in the calling thread. A write keeps
// what it is about to send in `history` first, once its port has opened, a read keeps what it
// found (`history` may be null); `port` names the radio in the history's file names. A write of a
// value the radio cannot hold is refused before anything is kept or sent (ValuesUnwritable, told
// through the observer). Nothing of a read that broke off is decoded or kept.
RadioOutcome runRadioJob(const RadioJob& job, link::LinkSession& session,
                         link::PortSelection& ports, transfer::TransferObserver& observer,
                         files::History* history, const QString& port);

}  // namespace zq::fleet
