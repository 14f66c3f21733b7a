#pragma once

#include "codec/radio_replies.h"
#include "files/history.h"
#include "link/link_session.h"
#include "link/port_selection.h"
#include "model/radio_configuration.h"
#include "transfer/transfer_observer.h"

#include <QStringList>

#include <optional>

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
    // broke off (a radio that stopped answering is told as such, never as a difference).
    transfer::TransferResult result = transfer::TransferResult::NoRadio;
    // The message the transfer showed, when it failed: the same as for a single radio.
    QString failure;
    // A write that was read back to its end; `differences` then says by channel and setting
    // where the radio does not hold what was written (empty: it holds it all).
    bool verified = false;
    QStringList differences;
    // A read: what the radio answered and the configuration it holds.
    codec::RadioReplies replies;
    std::optional<model::RadioConfiguration> configuration;
    // Where keeping the history failed; the job went on without it.
    QString historyError;

    bool succeeded() const {
        return result == transfer::TransferResult::Success && differences.isEmpty();
    }
};

// Runs one radio's job on the session's port and clock, in the calling thread. A write keeps
// what it is about to send in `history` first, once its port has opened, a read keeps what it
// found (`history` may be null); `port` names the radio in the history's file names. Nothing of a
// read that broke off is decoded or kept.
RadioOutcome runRadioJob(const RadioJob& job, link::LinkSession& session,
                         link::PortSelection& ports, transfer::TransferObserver& observer,
                         files::History* history, const QString& port);

}  // namespace zq::fleet
