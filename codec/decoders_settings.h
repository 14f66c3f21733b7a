// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codec/memory_map.h"
#include "model/value_lists.h"

#include <QString>

#include <array>
#include <optional>

namespace zq::codec {

// Settings-block decoders. They return values; putting them into the form (with the guard
// flags and the controls' own rules) is the form state's job. A field left empty changes
// nothing.

struct ScanBlockValues {
    // Scan off: nothing else of the block is decoded and every field below stays empty.
    bool scanOff = true;
    // The final state: bit 6 clear, or a revert channel of "Priority", turns it on.
    std::optional<bool> priorityScanOn;
    std::optional<QString> scanMode;
    std::optional<QString> revertChannel;
    std::optional<QString> dwellTime;        // "5.0秒"
    std::optional<QString> resumeTime;       // "0.5秒"
    std::optional<QString> priorityChannel;  // "CH01".., or "OFF"

    friend bool operator==(const ScanBlockValues&, const ScanBlockValues&) = default;
};
// Nothing when the control byte is missing: scan on or off cannot be told, so nothing changes.
std::optional<ScanBlockValues> decodeScanBlock(const ReplyData& data);

// The scan-list boxes to tick; the others are left as they are.
std::array<bool, model::kScanListSize> decodeScanListBlock(const ReplyData& data);

struct FunctionBlockValues {
    std::optional<bool> batterySave;
    std::optional<bool> beep;
    std::optional<QString> squelchLevel;  // "5级", whatever the byte holds
    std::optional<QString> monitorKey;
    std::optional<QString> timeOutTimer;

    friend bool operator==(const FunctionBlockValues&, const FunctionBlockValues&) = default;
};
FunctionBlockValues decodeFunctionBlock(const ReplyData& data);

// The band's position in model::kBands; nothing for an unknown code. Only byte 2 is read.
std::optional<int> decodeBandBlock(const ReplyData& data);

}  // namespace zq::codec
