// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codec/radio_replies.h"
#include "model/configuration_diff.h"
#include "model/radio_configuration.h"

#include <QStringList>

#include <cstdint>
#include <vector>

namespace zq::editor {

// What a read after a write found in the radio that differs from what the write sent, one line
// each, by channel and setting: "CH03 发射亚音: 写入 67.0, 读回 OFF". Both sides are decoded
// through the form's own rules, as a read of them would show them, so that what the radio
// cannot hold (a setting kept only in files, a text without a code) is not reported. Bytes that
// differ where no such line tells of their channel or setting follow, by address (see
// differingBytesReport). `differingBlocks` comes from the byte comparison of the two; nothing
// is reported when it is empty.
QStringList verificationReport(const codec::RadioReplies& written,
                               const codec::RadioReplies& readBack,
                               const std::vector<std::uint16_t>& differingBlocks);

// The bytes of `differingBlocks` that differ, named by the channel or setting the memory map
// gives them, with both values: "CH01 字节 0x001D: 写入 0x01, 读回 0x00"; bytes next to each
// other of the same channel or setting make one line. A byte of a channel or setting that a
// line of `told` already names is left out; one the map names nothing for is named by its block
// ("块 0x03E0 字节 0x03E3: ...").
QStringList differingBytesReport(const codec::RadioReplies& written,
                                 const codec::RadioReplies& readBack,
                                 const std::vector<std::uint16_t>& differingBlocks,
                                 const std::vector<model::ConfigurationDifference>& told);

}  // namespace zq::editor
