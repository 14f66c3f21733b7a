// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>

namespace zq::codec {

// The radio's memory as the utility sees it after the programming handshake: 8-byte blocks at
// 16-bit addresses, read with a request frame and written with a write frame. Every address
// and every byte position the decoders, the encoders, the transfer schedules and the emulator
// use is declared here, once.

using Block = std::array<std::uint8_t, 8>;
inline constexpr std::uint8_t kBlockLength = 8;

// ---- The protocol's bytes and frames ---------------------------------------------------------

inline constexpr std::uint8_t kStx = 0x02;
inline constexpr std::uint8_t kAck = 0x06;
// The word between the two STX of the handshake that puts the radio into programming mode.
inline constexpr QByteArrayView kProgramWord = "PROGRAM";
inline constexpr std::uint8_t kNak = 0x15;
inline constexpr std::uint8_t kReadCommand = 0x52;   // 'R'
inline constexpr std::uint8_t kWriteCommand = 0x57;  // 'W'

inline constexpr int kReadRequestSize = 4;  // R, address high, address low, length
inline constexpr int kWriteFrameSize = 12;  // W, address high, address low, length, 8 data bytes
inline constexpr int kReplyDataOffset = 4;  // a reply's first four bytes carry no data

QByteArray readRequest(quint16 address);
QByteArray writeFrame(quint16 address, const Block& data);

// The radio answers a read request with a write frame of the block: 'W', the address and the
// length it was asked for, then the data. These are the frame's first four bytes, which tell
// a reply to this request from a late one to another or from stray bytes.
QByteArray replyHeader(quint16 address);
inline constexpr int kReplySize = kReplyDataOffset + kBlockLength;

// The data bytes of a reply, taken at fixed positions from whatever arrived. The radio may stop
// half-way, so a byte can be missing; only the fields that need a missing byte fail.
using OptionalByte = std::optional<std::uint8_t>;
using ReplyData = std::array<OptionalByte, 8>;
ReplyData replyData(const QByteArray& reply);

inline constexpr Block kFillData{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// ---- Channel slots ---------------------------------------------------------------------------

// Slot k holds record k: its frequency block, then its tone block.
inline constexpr int kSlotCount = 33;
inline constexpr int kSlotSize = 16;
enum class SlotBlock : std::uint8_t { Frequency = 0, Tone = 8 };  // the offset inside the slot

constexpr quint16 slotBlockAddress(int slot, SlotBlock block) {
    return static_cast<quint16>(kSlotSize * slot + static_cast<int>(block));
}

namespace frequency_block {
// Four BCD bytes each, least significant first, in units of 10 Hz.
inline constexpr int kRxFrequency = 0;
inline constexpr int kTxFrequency = 4;
inline constexpr int kFrequencySize = 4;
}  // namespace frequency_block

namespace tone_block {
inline constexpr int kRxToneLow = 0;
inline constexpr int kRxToneHigh = 1;
inline constexpr int kTxToneLow = 2;
inline constexpr int kTxToneHigh = 3;
inline constexpr int kChannelFlags = 4;
inline constexpr int kRxStepFlag = 5;
inline constexpr int kTxStepFlag = 6;
inline constexpr int kFiller = 7;
}  // namespace tone_block

// A frequency whose first byte is this is absent; an empty slot is all 0xFF.
inline constexpr std::uint8_t kAbsent = 0xFF;
// A DCS code's high byte: this base plus its hundreds digit.
inline constexpr std::uint8_t kDcsNormalHigh = 0x80;
inline constexpr std::uint8_t kDcsInvertedHigh = 0xC0;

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

// ---- Blocks after the slots ------------------------------------------------------------------

// Written but never read back: the radio expects these two blocks to count 1..16.
namespace sequence_blocks {
inline constexpr quint16 kLowAddress = 0x0280;
inline constexpr quint16 kHighAddress = 0x0288;
inline constexpr Block kLowData{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08};
inline constexpr Block kHighData{0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10};
}  // namespace sequence_blocks

namespace scan_block {
inline constexpr quint16 kAddress = 0x03B0;
inline constexpr int kControl = 0;
inline constexpr int kConstant = 1;
inline constexpr int kDwellTime = 2;   // tenths of a second
inline constexpr int kResumeTime = 3;  // fiftieths of a second
inline constexpr int kListCount = 5;   // how many channels the scan list holds
inline constexpr int kPriorityChannel = 6;

// The control byte.
inline constexpr std::uint8_t kScanOff = 0xFF;
inline constexpr std::uint8_t kScanOffBit = 0x80;
inline constexpr std::uint8_t kPriorityScanOffBit = 0x40;
inline constexpr std::uint8_t kTimeOperatedBit = 0x20;
inline constexpr std::uint8_t kScanOnBase = 0x0C;  // bits 3 and 2
inline constexpr std::uint8_t kRevertChannelMask = 0x03;

inline constexpr std::uint8_t kConstantValue = 0x05;
inline constexpr int kDwellUnitsPerSecond = 10;
inline constexpr int kResumeUnitsPerSecond = 50;
inline constexpr std::uint8_t kNoPriorityChannel = 0xFF;
}  // namespace scan_block

// Sixteen nibbles: the scanned channels' numbers minus one, ascending, then unused entries.
namespace scan_list_block {
inline constexpr quint16 kAddress = 0x03B8;
inline constexpr std::uint8_t kNoEntry = 0x0F;
}  // namespace scan_list_block

namespace function_block {
inline constexpr quint16 kAddress = 0x03C0;
inline constexpr int kSwitches = 0;
inline constexpr int kSquelchLevel = 1;
inline constexpr int kMonitorKey = 2;
inline constexpr int kTimeOut = 3;  // units of 30 s

inline constexpr std::uint8_t kSwitchesBase = 0xFC;
inline constexpr std::uint8_t kBatterySaveBit = 0x02;
inline constexpr std::uint8_t kBeepBit = 0x01;
inline constexpr int kTimeOutUnitSeconds = 30;
}  // namespace function_block

// Written with kFillData.
inline constexpr quint16 kFillerBlockAddress = 0x03C8;

// The band code between two zero bytes and a constant tail ("7013P").
namespace band_block {
inline constexpr quint16 kAddress = 0x03D0;
inline constexpr int kCode = 2;
inline constexpr Block kTemplate{0x00, 0x00, 0x00, 0x37, 0x30, 0x31, 0x33, 0x50};
}  // namespace band_block

// Read and acknowledged, never interpreted nor written.
inline constexpr std::array<quint16, 4> kUninterpretedBlocks{0x03E0, 0x03E8, 0x03F0, 0x03F8};

// ---- The service mode's blocks ----------------------------------------------------------

// The calibration opening reads these blocks, 8 bytes apart, before the uninterpreted ones
// (kUninterpretedBlocks); a calibration record keeps what they held.
namespace calibration_blocks {
inline constexpr quint16 kFirstAddress = 0x0200;
inline constexpr quint16 kLastAddress = 0x0258;
}  // namespace calibration_blocks

// ---- Whose a byte is -------------------------------------------------------------------------

// The part of the memory an address lies in, so that a byte can be told by what it belongs to
// rather than by a number alone.
enum class MemoryArea : std::uint8_t {
    ChannelSlot,
    Sequence,
    Scan,
    ScanList,
    Function,
    Filler,
    Band,
    Uninterpreted,
    Unknown
};

// Where an address lies: its area, its block and its place in the block.
struct AddressPlace {
    MemoryArea area = MemoryArea::Unknown;
    int slot = -1;      // for a channel slot: its number, 0..kSlotCount-1
    quint16 block = 0;  // the address of the 8-byte block the byte is in
    int offset = 0;     // the byte's place in that block
};

constexpr AddressPlace placeOf(quint16 address) {
    AddressPlace place;
    place.block = static_cast<quint16>(address - address % kBlockLength);
    place.offset = address % kBlockLength;
    const auto in = [&](quint16 start) { return place.block == start; };
    if (address < kSlotCount * kSlotSize) {
        place.area = MemoryArea::ChannelSlot;
        place.slot = address / kSlotSize;
    } else if (in(sequence_blocks::kLowAddress) || in(sequence_blocks::kHighAddress)) {
        place.area = MemoryArea::Sequence;
    } else if (in(scan_block::kAddress)) {
        place.area = MemoryArea::Scan;
    } else if (in(scan_list_block::kAddress)) {
        place.area = MemoryArea::ScanList;
    } else if (in(function_block::kAddress)) {
        place.area = MemoryArea::Function;
    } else if (in(kFillerBlockAddress)) {
        place.area = MemoryArea::Filler;
    } else if (in(band_block::kAddress)) {
        place.area = MemoryArea::Band;
    } else {
        for (quint16 start : kUninterpretedBlocks)
            if (in(start)) place.area = MemoryArea::Uninterpreted;
    }
    return place;
}

}  // namespace zq::codec
