// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/write_to_radio.h"

#include "codec/encoders.h"
#include "codec/memory_map.h"
#include "transfer/radio_exchange.h"
#include "transfer/refused_blocks.h"
#include "transfer/transfer_steps.h"
#include "transfer/write_schedule.h"

#include <QCoreApplication>

#include <algorithm>
#include <deque>
#include <map>

namespace zq::transfer {

namespace {

codec::Block blockData(const WriteBlock& block, const model::RadioConfiguration& configuration) {
    const model::Settings& settings = configuration.settings;
    switch (block.data) {
        case BlockData::Fill:
            return codec::kFillData;
        case BlockData::SequenceLow:
            return codec::sequence_blocks::kLowData;
        case BlockData::SequenceHigh:
            return codec::sequence_blocks::kHighData;
        case BlockData::FrequencyBlock:
            return codec::encodeFrequencyBlock(configuration.channels.at(block.record));
        case BlockData::ToneBlock:
            return codec::encodeToneBlock(configuration.channels.at(block.record),
                                          settings.bandwidth);
        case BlockData::ScanBlock:
            return codec::encodeScanBlock(settings);
        case BlockData::ScanListBlock:
            return codec::encodeScanListBlock(settings);
        case BlockData::FunctionBlock:
            return codec::encodeFunctionBlock(settings);
        case BlockData::BandBlock:
            return codec::encodeBandBlock(settings);
    }
    return codec::kFillData;
}

void sendBlock(link::LinkSession& session, const WriteBlock& block, const codec::Block& data) {
    const QByteArray frame = codec::writeFrame(block.address, data);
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

// What one frame's take says, the late answers given to the frames they answer.
struct TakeVerdict {
    bool acknowledged = true;                 // false: a required acknowledgement is missing
    bool refusedHere = false;                 // the radio answered this frame with 0x15
    std::vector<std::size_t> refusedEarlier;  // earlier frames whose late answer was 0x15
};

TakeVerdict judgeTake(QByteArrayView take, const std::deque<std::size_t>& owed, bool ackRequired) {
    const int answersOwed = static_cast<int>(owed.size());
    const FrameAnswers answers = shareAnswers(take, answersOwed);
    TakeVerdict verdict;
    verdict.acknowledged = !ackRequired || frameAcknowledged(take, answersOwed);
    verdict.refusedHere = answers.own == codec::kNak;
    qsizetype late = answers.late.size();
    // A frame's own answer counts among the late ones when earlier answers never came; a last
    // 0x15 that ends the write may therefore be its own, and is taken as such.
    if (!verdict.acknowledged && !answers.own && late > 0 &&
        static_cast<std::uint8_t>(answers.late.back()) == codec::kNak) {
        verdict.refusedHere = true;
        --late;
    }
    for (qsizetype i = 0; i < late; ++i)
        if (static_cast<std::uint8_t>(answers.late[i]) == codec::kNak)
            verdict.refusedEarlier.push_back(owed.at(static_cast<std::size_t>(i)));
    return verdict;
}

}  // namespace

const char* scanSettingsProblem(const model::Settings& settings) {
    const bool anyBox = std::ranges::any_of(settings.scanList, [](bool box) { return box; });
    if (settings.scanEnabled && !anyBox)
        return QT_TRANSLATE_NOOP("zq572", "信道扫描已勾选，但“选扫描信道”中一个信道也没有勾选。");
    // Checked whether scan is on or not: the radio would get priority scan without a channel.
    if (!settings.priorityScan || settings.priorityChannel != model::kOff) return nullptr;
    // With scan off the box is greyed and cannot be unticked by itself.
    return settings.scanEnabled
               ? QT_TRANSLATE_NOOP("zq572", "优先扫描已勾选，但优先扫描信道是 OFF。")
               : QT_TRANSLATE_NOOP("zq572",
                                   "优先扫描还勾选着（信道扫描关闭时它是灰的）：勾选信道扫描会"
                                   "取消它，然后可以再关闭信道扫描。");
}

bool scanSettingsWritable(const model::Settings& settings) {
    return scanSettingsProblem(settings) == nullptr;
}

TransferResult writeToRadio(const model::RadioConfiguration& configuration,
                            link::LinkSession& session, link::PortSelection& ports,
                            TransferObserver& observer) {
    if (const char* problem = scanSettingsProblem(configuration.settings)) {
        // The message stays the radio's own; the setting to mend follows on a second line.
        observer.showFailure(
            QCoreApplication::translate("zq572", kScanSettingsInvalidText.toUtf8().constData()) +
            u'\n' + QCoreApplication::translate("zq572", problem));
        return TransferResult::ScanSettingsInvalid;
    }

    if (!enterProgrammingMode(session, ports, observer, kWritingStatus, kWriteProgressSteps))
        return TransferResult::NoRadio;

    int progress = 0;
    // The frames whose answers had not come by their takes, oldest first: a late answer is its
    // own frame's, and a late 0x15 refuses that frame.
    std::deque<std::size_t> owed;
    std::vector<WriteBlock> refused;          // blocks with configuration the radio refused
    std::vector<WriteBlock> refusedNoConfig;  // fill and sequence blocks it refused
    const std::vector<WriteBlock>& schedule = writeSchedule();
    const auto refuse = [&](std::size_t frame) {
        const WriteBlock& block = schedule.at(frame);
        session.link.note(refusalTraceNote(static_cast<int>(frame) + 1, block));
        (carriesConfiguration(block) ? refused : refusedNoConfig).push_back(block);
    };
    const auto noteRefusedNoConfig = [&] {
        if (!refusedNoConfig.empty()) observer.showNote(refusalNote(refusedNoConfig));
    };
    for (std::size_t frame = 0; frame < schedule.size(); ++frame) {
        const WriteBlock& block = schedule[frame];
        sendBlock(session, block, blockData(block, configuration));
        session.take();
        const TakeVerdict verdict = judgeTake(session.rxBuffer, owed, block.ackRequired);
        for (const std::size_t earlier : verdict.refusedEarlier) refuse(earlier);
        if (!verdict.acknowledged) {
            // The block that ends the write is named when the radio refused it, whatever it holds.
            if (verdict.refusedHere) {
                session.link.note(refusalTraceNote(static_cast<int>(frame) + 1, block));
                refused.push_back(block);
            }
            // No acknowledgement is required before blocks have been sent: the radio now holds
            // the new blocks up to here (less any it refused) and its old ones after them.
            observer.showFailure(refused.empty() ? kConnectionErrorText : refusalFailure(refused));
            observer.showFailure(kPartialWriteText);
            noteRefusedNoConfig();
            endTransfer(observer);
            return TransferResult::ConnectionError;
        }
        if (verdict.refusedHere) refuse(frame);
        // The answers that came are owed no more; this frame's is, when it did not come.
        const auto came = static_cast<std::size_t>(session.rxBuffer.size());
        const bool ownCame = came > owed.size();
        owed.erase(owed.begin(),
                   owed.begin() + static_cast<std::ptrdiff_t>(std::min(came, owed.size())));
        if (!ownCame) owed.push_back(frame);
        if (block.progressStep) observer.setProgress(++progress);
    }
    // The write does not stop at a refused block that needs no acknowledgement, as it never
    // has: the radio then holds everything else, and every refused block is told at once.
    if (!refused.empty()) {
        observer.showFailure(refusalFailure(refused));
        observer.showFailure(kPartialWriteText);
        noteRefusedNoConfig();
        endTransfer(observer);
        return TransferResult::BlocksRefused;
    }
    noteRefusedNoConfig();
    endTransfer(observer);
    return TransferResult::Success;
}

codec::RadioReplies expectedReadBack(const model::RadioConfiguration& configuration) {
    // What the write leaves at each address: the last block sent there.
    std::map<std::uint16_t, codec::Block> written;
    for (const WriteBlock& block : writeSchedule())
        written[block.address] = blockData(block, configuration);
    codec::RadioReplies expected;
    codec::forEachDecodedBlock(expected, [&](std::uint16_t address, codec::ReplyData& data) {
        const auto sent = written.find(address);
        if (sent == written.end()) return;
        for (std::size_t i = 0; i < data.size(); ++i) data[i] = sent->second[i];
    });
    return expected;
}

std::vector<std::uint16_t> blocksDiffering(const codec::RadioReplies& expected,
                                           const codec::RadioReplies& readBack) {
    std::vector<std::pair<std::uint16_t, const codec::ReplyData*>> wanted;
    codec::forEachDecodedBlock(expected, [&](std::uint16_t address, const codec::ReplyData& data) {
        wanted.emplace_back(address, &data);
    });
    std::vector<std::uint16_t> differing;
    std::size_t i = 0;
    codec::forEachDecodedBlock(readBack, [&](std::uint16_t address, const codec::ReplyData& data) {
        if (data != *wanted.at(i++).second) differing.push_back(address);
    });
    return differing;
}

}  // namespace zq::transfer
