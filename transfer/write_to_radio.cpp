#include "transfer/write_to_radio.h"

#include "codec/encoders.h"
#include "codec/memory_map.h"
#include "transfer/radio_exchange.h"
#include "transfer/transfer_steps.h"
#include "transfer/write_schedule.h"

#include <algorithm>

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

}  // namespace

bool scanSettingsWritable(const model::Settings& settings) {
    const bool anyBox = std::ranges::any_of(settings.scanList, [](bool box) { return box; });
    if (settings.scanEnabled && !anyBox) return false;
    // Checked whether scan is on or not: the radio would get priority scan without a channel.
    return !(settings.priorityScan && settings.priorityChannel == model::kOff);
}

TransferResult writeToRadio(const model::RadioConfiguration& configuration,
                            link::LinkSession& session, link::PortSelection& ports,
                            TransferObserver& observer) {
    if (!scanSettingsWritable(configuration.settings)) {
        observer.showFailure(kScanSettingsInvalidText);
        return TransferResult::ScanSettingsInvalid;
    }

    if (!enterProgrammingMode(session, ports, observer, kWritingStatus, kWriteProgressSteps))
        return TransferResult::NoRadio;

    int progress = 0;
    for (const WriteBlock& block : writeSchedule()) {
        sendBlock(session, block, blockData(block, configuration));
        session.take();
        if (block.ackRequired && !session.firstByteIs(codec::kAck)) {
            endWithConnectionError(observer);
            return TransferResult::ConnectionError;
        }
        if (block.progressStep) observer.setProgress(++progress);
    }
    endTransfer(observer);
    return TransferResult::Success;
}

}  // namespace zq::transfer
