#include "transfer/read_from_radio.h"

#include "link/decoders.h"
#include "link/memory_map.h"
#include "model/number_text.h"
#include "transfer/radio_exchange.h"
#include "transfer/read_schedule.h"
#include "transfer/transfer_steps.h"

#include <array>

namespace zq::transfer {

namespace {

using editor::FormState;
using editor::LabelId;
using editor::SettingCheck;
using editor::SettingCombo;

// The labels and controls that belong to the scan settings below the scan switch.
constexpr LabelId kScanLabels[] = {
    LabelId::Fix,       LabelId::PriorityChannel, LabelId::ScanMode,  LabelId::PriorityScan,
    LabelId::DwellTime, LabelId::RevertChannel,   LabelId::ResumeTime};

void applyScanOff(FormState& form) {
    form.setCheck(SettingCheck::ScanEnabled, false);
    for (int box = 0; box < model::kScanListSize; ++box) form.setScanListBoxEnabled(box, false);
    for (LabelId label : kScanLabels) form.setControlEnabled(label, false);
    form.setControlEnabled(SettingCheck::PriorityScan, false);
    form.setControlEnabled(SettingCheck::FixOption, false);
    for (SettingCombo c : {SettingCombo::ScanMode, SettingCombo::DwellTime,
                           SettingCombo::RevertChannel, SettingCombo::ResumeTime})
        form.setControlEnabled(c, false);
    form.setComboText(SettingCombo::PriorityChannel, model::kOff.toString());
    form.setControlEnabled(SettingCombo::PriorityChannel, false);
}

void applyScanOn(FormState& form, const link::ScanBlockValues& scan) {
    form.setCheck(SettingCheck::ScanEnabled, true);
    form.setControlVisible(editor::FrameId::ScanList, true);
    for (int box = 0; box < model::kScanListSize; ++box) {
        form.setScanListBoxVisible(box, true);
        form.setScanListBox(box, false);
    }
    if (scan.priorityScanOn) {
        // A revert channel of "Priority" ticks priority scan too; the decoder has folded that in.
        form.setCheck(SettingCheck::PriorityScan, *scan.priorityScanOn);
        form.setControlEnabled(LabelId::PriorityChannel, *scan.priorityScanOn);
        form.setControlEnabled(SettingCombo::PriorityChannel, *scan.priorityScanOn);
    }
    if (scan.scanMode) form.setComboText(SettingCombo::ScanMode, *scan.scanMode);
    if (scan.revertChannel) form.setComboText(SettingCombo::RevertChannel, *scan.revertChannel);
    if (scan.dwellTime) form.setComboText(SettingCombo::DwellTime, *scan.dwellTime);
    if (scan.resumeTime) form.setComboText(SettingCombo::ResumeTime, *scan.resumeTime);
    if (scan.priorityChannel)
        form.setComboText(SettingCombo::PriorityChannel, *scan.priorityChannel);
}

void applyScanBlock(FormState& form, const link::ReplyData& data) {
    const std::optional<link::ScanBlockValues> scan = link::decodeScanBlock(data);
    if (!scan) return;
    form.guards().scanConfirmSuppressed = true;
    if (scan->scanOff)
        applyScanOff(form);
    else
        applyScanOn(form, *scan);
    form.guards().scanConfirmSuppressed = false;
}

void applyFunctionBlock(FormState& form, const link::ReplyData& data) {
    const link::FunctionBlockValues values = link::decodeFunctionBlock(data);
    if (values.batterySave) form.setCheck(SettingCheck::BatterySave, *values.batterySave);
    if (values.beep) form.setCheck(SettingCheck::Beep, *values.beep);
    if (values.squelchLevel) form.setComboText(SettingCombo::SquelchLevel, *values.squelchLevel);
    if (values.monitorKey) form.setComboText(SettingCombo::MonitorKey, *values.monitorKey);
    if (values.timeOutTimer) form.setComboText(SettingCombo::TimeOutTimer, *values.timeOutTimer);
}

// The band the radio is built for replaces the band in force without the question and
// without blanking the channels just read.
void applyBandBlock(FormState& form, const link::ReplyData& data) {
    const std::optional<int> band = link::decodeBandBlock(data);
    if (!band) return;
    editor::GuardFlags& guards = form.guards();
    guards.bandConfirmArmed = false;
    guards.bandChangeSilent = true;
    form.chooseBand(*band);
    form.setBandIndex(*band);
    guards.bandChangeSilent = false;
    guards.bandConfirmArmed = true;
}

class ReadRun {
  public:
    ReadRun(FormState& form, link::LinkSession& session, TransferObserver& observer)
        : form_(form), session_(session), observer_(observer) {}

    // False when a checked acknowledgement was missing.
    bool run(const std::vector<ReadRequestStep>& steps) {
        for (const ReadRequestStep& step : steps) {
            pause(step.waitBefore);
            sendReadRequest(session_, step.address, step.replyWait);
            const link::ReplyData data = link::replyData(session_.rxBuffer);
            pause(step.waitAfterTake);
            decode(step, data);
            pause(step.waitBeforeAck);
            acknowledge(session_);
            if (step.ackChecked && !session_.firstByteIs(link::kAck)) return false;
            if (step.progress == ReadProgress::BeforePause) observer_.setProgress(++progress_);
            pause(step.waitAfterAck);
            if (step.progress == ReadProgress::AfterPause) observer_.setProgress(++progress_);
            if (step.decode == ReadDecode::BandBlock) form_.setWorkingViewButtons();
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

    void decode(const ReadRequestStep& step, const link::ReplyData& data) {
        switch (step.decode) {
            case ReadDecode::None:
                break;
            case ReadDecode::FrequencyBlock:
                slotState_ = link::decodeFrequencyBlock(data, form_.mutableRecord(step.record));
                break;
            case ReadDecode::ToneBlock:
            case ReadDecode::ToneBlockNoBandwidth: {
                const std::optional<QString> bandwidth =
                    link::decodeToneBlock(data, slotState_, form_.mutableRecord(step.record));
                if (bandwidth && step.decode == ReadDecode::ToneBlock)
                    form_.setComboText(SettingCombo::Bandwidth, *bandwidth);
                break;
            }
            case ReadDecode::ScanBlock:
                applyScanBlock(form_, data);
                break;
            case ReadDecode::ScanListBlock: {
                const auto boxes = link::decodeScanListBlock(data);
                for (int box = 0; box < model::kScanListSize; ++box)
                    if (boxes[static_cast<std::size_t>(box)]) form_.setScanListBox(box, true);
                break;
            }
            case ReadDecode::FunctionBlock:
                applyFunctionBlock(form_, data);
                break;
            case ReadDecode::BandBlock:
                applyBandBlock(form_, data);
                break;
        }
    }

    FormState& form_;
    link::LinkSession& session_;
    TransferObserver& observer_;
    link::SlotState slotState_ = link::SlotState::Both;
    int progress_ = 0;
};

// Records 1..16 completed and drawn, once all slots are in.
void showWorkingChannels(FormState& form) {
    for (int n = 1; n <= model::kRowsPerView; ++n) {
        model::ChannelRecord& record = form.mutableRecord(n);
        for (model::Field f : {model::Field::RxTone, model::Field::TxTone})
            record.setField(f, model::completeTone(record.field(f)));
        form.refreshChannelRow(n, n);
    }
}

}  // namespace

TransferResult readFromRadio(FormState& form, link::LinkSession& session,
                             link::PortSelection& ports, TransferObserver& observer) {
    editor::Prompter& prompter = form.prompter();
    if (!enterProgrammingMode(session, ports, observer, prompter, kReadingStatus,
                              kReadProgressSteps))
        return TransferResult::NoRadio;

    FormState work = form;
    work.setChannelView(editor::ChannelView::Working);
    ReadRun run(work, session, observer);
    bool complete = run.run(readSlotSchedule());
    if (complete) {
        showWorkingChannels(work);
        complete = run.run(readSettingsSchedule());
    }
    if (!complete) {
        endWithConnectionError(observer, prompter);
        return TransferResult::ConnectionError;
    }
    work.closeEditPanel();
    if (work.check(SettingCheck::ScanEnabled).checked)
        for (int box = 0; box < model::kScanListSize; ++box) work.setScanListBoxEnabled(box, true);
    form = std::move(work);
    observer.setWindowEnabled(true);
    return TransferResult::Success;
}

}  // namespace zq::transfer
