#pragma once

#include <QByteArray>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>

namespace zq::link {

// The radio's memory as the utility sees it after the programming handshake: 8-byte blocks at
// 16-bit addresses, read with a request frame and written with a write frame.

using Block = std::array<std::uint8_t, 8>;
inline constexpr std::uint8_t kBlockLength = 8;

// Control bytes of the link.
inline constexpr std::uint8_t kStx = 0x02;
inline constexpr std::uint8_t kAck = 0x06;
// The word between the two STX of the handshake that puts the radio into programming mode.
inline constexpr QByteArrayView kProgramWord = "PROGRAM";
inline constexpr std::uint8_t kNak = 0x15;
inline constexpr std::uint8_t kReadCommand = 0x52;   // 'R'
inline constexpr std::uint8_t kWriteCommand = 0x57;  // 'W'

// Frames.
inline constexpr int kReadRequestSize = 4;  // R, address high, address low, length
inline constexpr int kWriteFrameSize = 12;  // W, address high, address low, length, 8 data bytes
inline constexpr int kReplyDataOffset = 4;  // a reply's first four bytes carry no data

QByteArray readRequest(quint16 address);
QByteArray writeFrame(quint16 address, const Block& data);

// The data bytes of a reply, taken at fixed positions from whatever arrived. The radio may stop
// half-way, so a byte can be missing; only the fields that need a missing byte fail.
using OptionalByte = std::optional<std::uint8_t>;
using ReplyData = std::array<OptionalByte, 8>;
ReplyData replyData(const QByteArray& reply);

// Channel slots: slot k holds record k at 16k (frequency block) and 16k + 8 (tone block).
inline constexpr int kSlotCount = 33;
constexpr quint16 slotAddress(int slot) {
    return static_cast<quint16>(16 * slot);
}
constexpr quint16 frequencyBlockAddress(int slot) {
    return slotAddress(slot);
}
constexpr quint16 toneBlockAddress(int slot) {
    return static_cast<quint16>(slotAddress(slot) + 8);
}

// Offsets inside a frequency block.
inline constexpr int kRxFrequencyOffset = 0;
inline constexpr int kTxFrequencyOffset = 4;
// Offsets inside a tone block.
inline constexpr int kRxToneLowOffset = 0;
inline constexpr int kRxToneHighOffset = 1;
inline constexpr int kTxToneLowOffset = 2;
inline constexpr int kTxToneHighOffset = 3;
inline constexpr int kChannelFlagsOffset = 4;
inline constexpr int kRxStepFlagOffset = 5;
inline constexpr int kTxStepFlagOffset = 6;
inline constexpr int kSlotFillerOffset = 7;

// A frequency whose first byte is this is absent; an empty slot is all 0xFF.
inline constexpr std::uint8_t kAbsent = 0xFF;
// A DCS code's high byte: this base plus its hundreds digit.
inline constexpr std::uint8_t kDcsNormalHigh = 0x80;
inline constexpr std::uint8_t kDcsInvertedHigh = 0xC0;
inline constexpr Block kFillData{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// ChannelFlags: bits 3..7 always set; a set bit 0 or 1 switches the option off.
inline constexpr std::uint8_t kFlagsBase = 0xF8;
inline constexpr std::uint8_t kBusyLockOffBit = 0x01;
inline constexpr std::uint8_t kTailEliminationOffBit = 0x02;
inline constexpr std::uint8_t kNarrowBit = 0x04;
// The reader takes the bandwidth from the whole byte, not from bit 2 alone.
inline constexpr std::uint8_t kNarrowFlagsFrom = 0xFC;

// StepFlag: whether a frequency lies on the 6.25 kHz raster (625 units of 10 Hz).
inline constexpr std::uint8_t kStepOnRaster = 1;
inline constexpr std::uint8_t kStepOffRaster = 0;
inline constexpr std::int64_t kRasterTenHertz = 625;

// Written but never read back: the radio expects these two blocks to count 1..16.
inline constexpr quint16 kSequenceBlock1 = 0x0280;
inline constexpr quint16 kSequenceBlock2 = 0x0288;
inline constexpr Block kSequenceData1{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08};
inline constexpr Block kSequenceData2{0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10};

// Settings blocks.
inline constexpr quint16 kScanBlockAddress = 0x03B0;
inline constexpr quint16 kScanListBlock = 0x03B8;
inline constexpr quint16 kFunctionBlock = 0x03C0;
inline constexpr quint16 kFillerBlock = 0x03C8;  // written with kFillData
inline constexpr quint16 kBandBlock = 0x03D0;
// Read and acknowledged, never interpreted nor written.
inline constexpr std::array<quint16, 4> kUninterpretedBlocks{0x03E0, 0x03E8, 0x03F0, 0x03F8};

// ScanBlock byte 0.
inline constexpr std::uint8_t kScanOff = 0xFF;
inline constexpr std::uint8_t kScanOffBit = 0x80;
inline constexpr std::uint8_t kPriorityScanOffBit = 0x40;
inline constexpr std::uint8_t kTimeOperatedBit = 0x20;
inline constexpr std::uint8_t kScanOnBase = 0x0C;  // bits 3 and 2
inline constexpr std::uint8_t kRevertChannelMask = 0x03;
// ScanBlock byte 1 and the units of bytes 2 and 3.
inline constexpr std::uint8_t kScanByte1 = 0x05;
inline constexpr int kDwellUnitsPerSecond = 10;
inline constexpr int kResumeUnitsPerSecond = 50;
inline constexpr std::uint8_t kNoPriorityChannel = 0xFF;
// ScanListBlock: sixteen nibbles, this one marks an unused entry.
inline constexpr std::uint8_t kNoScanEntry = 0x0F;

// FunctionBlock byte 0.
inline constexpr std::uint8_t kFunctionBase = 0xFC;
inline constexpr std::uint8_t kBatterySaveBit = 0x02;
inline constexpr std::uint8_t kBeepBit = 0x01;
inline constexpr int kTimeOutUnitSeconds = 30;

// BandBlock: the code goes between two zero bytes and a constant tail ("7013P").
inline constexpr int kBandCodeOffset = 2;
inline constexpr Block kBandBlockTemplate{0x00, 0x00, 0x00, 0x37, 0x30, 0x31, 0x33, 0x50};

}  // namespace zq::link
