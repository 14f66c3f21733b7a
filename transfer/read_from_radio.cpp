// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/read_from_radio.h"

#include "codec/memory_map.h"
#include "transfer/radio_exchange.h"
#include "transfer/read_schedule.h"
#include "transfer/transfer_steps.h"

namespace zq::transfer {

namespace {

class ReadRun {
  public:
    ReadRun(link::LinkSession& session, TransferObserver& observer, codec::RadioReplies& replies)
        : session_(session), observer_(observer), replies_(replies) {}

    // False when a reply was not the block's or a checked acknowledgement was missing.
    bool run(const std::vector<ReadRequestStep>& steps) {
        for (const ReadRequestStep& step : steps) {
            pause(step.waitBefore);
            sendReadRequest(session_, step.address, step.replyWait);
            // A reply that is late, cut short, of another block or of another length is
            // never kept as this block's data: the read ends as when the radio stops answering.
            if (!completeReply(session_, step.address, answerOwed_)) return false;
            keep(step, codec::replyData(session_.rxBuffer));
            pause(step.waitAfterTake);
            pause(step.waitBeforeAck);
            acknowledge(session_);
            if (step.ackChecked && !session_.firstByteIs(codec::kAck)) return false;
            answerOwed_ = !step.ackChecked && session_.rxBuffer.isEmpty();
            if (step.progress == ReadProgress::BeforePause) observer_.setProgress(++progress_);
            pause(step.waitAfterAck);
            if (step.progress == ReadProgress::AfterPause) observer_.setProgress(++progress_);
            if (step.endsStatus) {
                observer_.setStatusText(QString());
                observer_.hideProgress();
            }
        }
        return true;
    }

  private:
    // A pause of 0 in the schedule means none at all.
    void pause(int ms) {
        if (ms > 0) session_.wait(ms);
    }

    void keep(const ReadRequestStep& step, const codec::ReplyData& data) {
        switch (step.kept) {
            case ReplyKept::None:
                // Nothing decodes them, but a read keeps all the radio answered.
                for (std::size_t i = 0; i < codec::kUninterpretedBlocks.size(); ++i)
                    if (step.address == codec::kUninterpretedBlocks[i])
                        replies_.uninterpreted[i] = data;
                break;
            case ReplyKept::FrequencyBlock:
                replies_.channelSlots.at(static_cast<std::size_t>(step.record)).frequency = data;
                break;
            case ReplyKept::ToneBlock:
                replies_.channelSlots.at(static_cast<std::size_t>(step.record)).tone = data;
                break;
            case ReplyKept::ScanBlock:
                replies_.scan = data;
                break;
            case ReplyKept::ScanListBlock:
                replies_.scanList = data;
                break;
            case ReplyKept::FunctionBlock:
                replies_.function = data;
                break;
            case ReplyKept::BandBlock:
                replies_.band = data;
                break;
        }
    }

    link::LinkSession& session_;
    TransferObserver& observer_;
    codec::RadioReplies& replies_;
    int progress_ = 0;
    // The radio's answer to the last acknowledgement had not come by its take. The read starts
    // so: the handshake looks only at the first byte of its last take, which may have been the
    // late answer to "PROGRAM", with the answer to its own 0x06 still on the way.
    bool answerOwed_ = true;
};

}  // namespace

RadioRead readFromRadio(link::LinkSession& session, link::PortSelection& ports,
                        TransferObserver& observer) {
    RadioRead read;
    if (!enterProgrammingMode(session, ports, observer, kReadingStatus, kReadProgressSteps))
        return read;

    ReadRun run(session, observer, read.replies);
    if (!run.run(readSlotSchedule()) || !run.run(readSettingsSchedule())) {
        endWithConnectionError(observer);
        read.result = TransferResult::ConnectionError;
        return read;
    }
    observer.setWindowEnabled(true);
    read.result = TransferResult::Success;
    return read;
}

}  // namespace zq::transfer
