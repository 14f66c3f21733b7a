#include "transfer/write_to_radio.h"

#include "link/memory_map.h"
#include "transfer/encoders.h"
#include "transfer/radio_exchange.h"
#include "transfer/transfer_steps.h"
#include "transfer/write_schedule.h"

#include <algorithm>

namespace zq::transfer {

namespace {

using editor::SettingCheck;
using editor::SettingCombo;

// Built just before the block is sent, from what the form holds at that moment.
link::Block blockData(const WriteBlock& block, const editor::FormState& form) {
    switch (block.data) {
        case BlockData::Fill:
            return link::kFillData;
        case BlockData::SequenceLow:
            return link::kSequenceData1;
        case BlockData::SequenceHigh:
            return link::kSequenceData2;
        case BlockData::FrequencyBlock:
            return encodeFrequencyBlock(form.record(block.record));
        case BlockData::ToneBlock:
            return encodeToneBlock(form.record(block.record),
                                   form.combo(SettingCombo::Bandwidth).text);
        case BlockData::ScanBlock:
            return encodeScanBlock(form.configuration().settings);
        case BlockData::ScanListBlock:
            return encodeScanListBlock(form.configuration().settings);
        case BlockData::FunctionBlock:
            return encodeFunctionBlock(form.configuration().settings);
        case BlockData::BandBlock:
            return encodeBandBlock(form.configuration().settings);
    }
    return link::kFillData;
}

void sendBlock(link::LinkSession& session, const WriteBlock& block, const link::Block& data) {
    const QByteArray frame = link::writeFrame(block.address, data);
    const int delay = session.byteDelayMs;
    switch (block.pacing) {
        case Pacing::After:
            sendPaced(session, frame, true, 0);
            break;
        case Pacing::Before:
            sendPaced(session, frame, false, delay);
            break;
        case Pacing::BeforeFirstAtOnce:
            sendPaced(session, frame, false, 0);
            break;
        case Pacing::BeforeFirstHalf:
            sendPaced(session, frame, false, delay / 2);
            break;
    }
    session.wait(block.settleDelays * delay);
}

}  // namespace

bool scanSettingsWritable(const editor::FormState& form) {
    bool anyBox = false;
    for (int box = 0; box < model::kScanListSize; ++box)
        anyBox = anyBox || form.scanListBox(box).checked;
    if (form.check(SettingCheck::ScanEnabled).checked && !anyBox) return false;
    // Checked whether scan is on or not: the radio would get priority scan without a channel.
    return !(form.check(SettingCheck::PriorityScan).checked &&
             form.combo(SettingCombo::PriorityChannel).text == model::kOff);
}

TransferResult writeToRadio(const editor::FormState& form, link::LinkSession& session,
                            link::PortSelection& ports, TransferObserver& observer) {
    editor::Prompter& prompter = form.prompter();
    if (!scanSettingsWritable(form)) {
        prompter.tell(kScanSettingsInvalidText, editor::kSystemTitle, editor::MessageIcon::Warning);
        return TransferResult::ScanSettingsInvalid;
    }

    if (!enterProgrammingMode(session, ports, observer, prompter, kWritingStatus,
                              kWriteProgressSteps))
        return TransferResult::NoRadio;

    int progress = 0;
    for (const WriteBlock& block : writeSchedule()) {
        sendBlock(session, block, blockData(block, form));
        session.take();
        if (block.ackRequired && !session.firstByteIs(link::kAck)) {
            endWithConnectionError(observer, prompter);
            return TransferResult::ConnectionError;
        }
        if (block.progressStep) observer.setProgress(++progress);
    }
    endTransfer(observer);
    return TransferResult::Success;
}

}  // namespace zq::transfer
