// SPDX-License-Identifier: GPL-3.0-or-later
#include "fleet/radio_job.h"

#include "editor/form_state.h"
#include "editor/prompter.h"
#include "editor/undecoded_values.h"
#include "editor/values_held.h"
#include "editor/write_verification.h"
#include "transfer/forwarding_observer.h"
#include "transfer/read_from_radio.h"
#include "transfer/write_to_radio.h"

namespace zq::fleet {

namespace {

// Passes everything on to the caller's observer and keeps the failure's messages and the notes
// for the outcome, so that a fleet's table can give each radio's own. Why there are three
// observers on a radio's way: FleetObserver in fleet_run.h.
class FailureKeeper final : public transfer::ForwardingObserver {
  public:
    FailureKeeper(transfer::TransferObserver& next, RadioOutcome& outcome)
        : ForwardingObserver(next), outcome_(outcome) {}

    // The first line of the first message names the failure; every further line adds to it.
    void showFailure(const QString& message) override {
        QStringList lines = message.split(u'\n');
        if (outcome_.failure.isEmpty()) outcome_.failure = lines.takeFirst();
        outcome_.failureDetails << lines;
        next().showFailure(message);
    }
    void showNote(const QString& message) override {
        outcome_.notes << message.split(u'\n');
        next().showNote(message);
    }

  private:
    RadioOutcome& outcome_;
};

// The read-back of a verify: its failure is shown behind the line that the write itself went to
// its end, at the moment the read finds it, so that the user knows the radio was written and
// only the verify could not tell.
class ReadBackView final : public transfer::ForwardingObserver {
  public:
    using ForwardingObserver::ForwardingObserver;

    void showFailure(const QString& message) override {
        // Each line is a text of its own, shown through the translation line by line.
        next().showFailure(told_ ? message : transfer::kVerifyIncompleteText + u'\n' + message);
        told_ = true;
    }

  private:
    bool told_ = false;
};

void keep(files::History* history, const model::RadioConfiguration& config,
          files::HistoryEvent event, const QString& port, RadioOutcome& outcome) {
    if (!history) return;
    // A read keeps the radio's memory beside what it shows, the codes it could not read named.
    const bool read = event == files::HistoryEvent::Read;
    const files::History::Kept kept =
        history->keep(config, event, port, read ? &outcome.replies : nullptr,
                      read ? editor::undecodedLines(outcome.undecoded) : QStringList());
    if (!kept.ok()) outcome.historyError = kept.error;
    outcome.memoryPath = kept.memoryPath;
}

model::RadioConfiguration decoded(const codec::RadioReplies& replies) {
    editor::SilentPrompter silent;
    editor::FormState form(silent);
    form.applyRadioReplies(replies);
    return form.configuration();
}

}  // namespace

RadioOutcome runRadioJob(const RadioJob& job, link::LinkSession& session,
                         link::PortSelection& ports, transfer::TransferObserver& observer,
                         files::History* history, const QString& port) {
    RadioOutcome outcome;
    FailureKeeper shown(observer, outcome);
    if (job.task == RadioTask::Read) {
        transfer::RadioRead read = transfer::readFromRadio(session, ports, shown);
        outcome.result = read.result;
        if (read.result != transfer::TransferResult::Success) return outcome;
        outcome.replies = std::move(read.replies);
        outcome.configuration = decoded(outcome.replies);
        outcome.undecoded = codec::undecodedCodes(outcome.replies);
        keep(history, *outcome.configuration, files::HistoryEvent::Read, port, outcome);
        return outcome;
    }

    // A value the radio cannot hold stops the write before its first byte.
    if (const auto unwritable = unwritableValues(job.configuration); !unwritable.empty()) {
        shown.showFailure(editor::unwritableValuesMessage(unwritable));
        outcome.result = transfer::TransferResult::ValuesUnwritable;
        return outcome;
    }
    // What is about to go into the radio is kept first, whatever becomes of the write; but only
    // for a port that opened, so that the history never tells of a write that cannot have
    // reached a radio. The write prepares its port again, which changes nothing once it is open.
    if (transfer::scanSettingsWritable(job.configuration.settings)) {
        link::prepareTransfer(session, ports);
        if (session.link.isOpen())
            keep(history, job.configuration, files::HistoryEvent::Write, port, outcome);
    }
    outcome.result = transfer::writeToRadio(job.configuration, session, ports, shown);
    if (outcome.result != transfer::TransferResult::Success || !job.verify) return outcome;

    ReadBackView readBackView(shown);
    const transfer::RadioRead readBack = transfer::readFromRadio(session, ports, readBackView);
    outcome.result = readBack.result;
    if (readBack.result != transfer::TransferResult::Success) {
        outcome.verifyIncomplete = true;
        return outcome;
    }
    outcome.verified = true;
    const codec::RadioReplies expected = transfer::expectedReadBack(job.configuration);
    outcome.differences = editor::verificationReport(
        expected, readBack.replies, transfer::blocksDiffering(expected, readBack.replies));
    // The radio holding what the encoder made of a value is not enough: it must be what was
    // asked.
    if (outcome.differences.isEmpty())
        outcome.differences =
            editor::notHeldReport(editor::valuesNotHeld(job.configuration, readBack.replies));
    return outcome;
}

bool writeAdmitted(const model::RadioConfiguration& configuration, editor::Prompter& prompter) {
    if (const auto unwritable = unwritableValues(configuration); !unwritable.empty()) {
        prompter.tell(editor::unwritableValuesMessage(unwritable), editor::kSystemTitle,
                      editor::MessageIcon::Warning);
        return false;
    }
    return !writesEmptyConfiguration(configuration) ||
           prompter.askOkCancel(editor::kEmptyWriteQuestion, editor::kConfirmTitle);
}

bool writesEmptyConfiguration(const model::RadioConfiguration& configuration) {
    // Scan settings that cannot be written stop the write with their own message first.
    return editor::holdsNoChannel(configuration) &&
           transfer::scanSettingsWritable(configuration.settings);
}

std::vector<model::ConfigurationDifference> unwritableValues(
    const model::RadioConfiguration& configuration) {
    return editor::valuesNotHeld(configuration, transfer::expectedReadBack(configuration));
}

}  // namespace zq::fleet
