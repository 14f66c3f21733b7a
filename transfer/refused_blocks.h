// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/write_schedule.h"

#include <QString>

#include <vector>

namespace zq::transfer {

// Blocks of a write that the radio answered with 0x15.

// Whether a block carries configuration (a channel, a setting). The fill and sequence blocks do
// not: they may lie in areas a radio protects and refuses by design.
bool carriesConfiguration(const WriteBlock& block);

// What a block holds, as the window names it: "CH01 接收/发射频率", "测试CH01 …", "扫描信道列表";
// a block without configuration by its address ("块 0x0000").
QString refusedBlockName(const WriteBlock& block);

// The failure of a write whose radio refused blocks that carry configuration: the protocol's
// "连接错误,请重试!", then each refused block by what it holds and its address.
QString refusalFailure(const std::vector<WriteBlock>& refused);

// The note on blocks without configuration that the radio refused: the write stands.
QString refusalNote(const std::vector<WriteBlock>& refused);

// The trace's note on a refusal, in the trace's own (English) words: the frame's number in the
// write and its address.
QString refusalTraceNote(int frame, const WriteBlock& block);

}  // namespace zq::transfer
