#pragma once

#include "codec/radio_replies.h"
#include "model/radio_configuration.h"

#include <QStringList>

#include <cstdint>
#include <vector>

namespace zq::editor {

// What a read after a write found in the radio that differs from what the write sent, one line
// each, by channel and setting: "CH03 发射亚音: 写入 67.0, 读回 OFF". Both sides are decoded
// through the form's own rules, as a read of them would show them, so that what the radio
// cannot hold (a setting kept only in files, a text without a code) is not reported. A block
// whose bytes differ where no setting shows it is named by its address. `differingBlocks` comes
// from the byte comparison of the two; nothing is reported when it is empty.
QStringList verificationReport(const codec::RadioReplies& written,
                               const codec::RadioReplies& readBack,
                               const std::vector<std::uint16_t>& differingBlocks);

}  // namespace zq::editor
