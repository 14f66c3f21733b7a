// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codec/memory_map.h"
#include "model/setting_table.h"

#include <array>
#include <cstdint>

namespace zq::codec {

// Where the radio keeps each setting of model::kSettingTable, from the memory map: one row per
// place, a setting that spreads over several places with several rows. The model and FIX are
// never sent and have none. The encoders and decoders write and read these places; the verify
// report names a differing byte by the settings whose rows it holds.
struct SettingLocation {
    model::SettingId setting;
    MemoryArea area;
    // The block's address; for MemoryArea::ChannelSlot, the block's offset in every slot.
    quint16 block;
    int offset;         // the byte's place in the block; kWholeBlock for every byte of it
    std::uint8_t mask;  // the bits of the byte that hold the setting
};
inline constexpr int kWholeBlock = -1;

inline constexpr std::array<SettingLocation, 16> kSettingLocations{{
    {model::SettingId::Band, MemoryArea::Band, band_block::kAddress, band_block::kCode, 0xFF},
    {model::SettingId::Bandwidth, MemoryArea::ChannelSlot, static_cast<quint16>(SlotBlock::Tone),
     tone_block::kChannelFlags, kNarrowBit},
    {model::SettingId::SquelchLevel, MemoryArea::Function, function_block::kAddress,
     function_block::kSquelchLevel, 0xFF},
    {model::SettingId::TimeOutTimer, MemoryArea::Function, function_block::kAddress,
     function_block::kTimeOut, 0xFF},
    {model::SettingId::MonitorKey, MemoryArea::Function, function_block::kAddress,
     function_block::kMonitorKey, 0xFF},
    {model::SettingId::BatterySave, MemoryArea::Function, function_block::kAddress,
     function_block::kSwitches, function_block::kBatterySaveBit},
    {model::SettingId::Beep, MemoryArea::Function, function_block::kAddress,
     function_block::kSwitches, function_block::kBeepBit},
    // Scan off is the whole control byte at 0xFF.
    {model::SettingId::ScanEnabled, MemoryArea::Scan, scan_block::kAddress, scan_block::kControl,
     0xFF},
    {model::SettingId::ScanList, MemoryArea::Scan, scan_block::kAddress, scan_block::kListCount,
     0xFF},
    {model::SettingId::ScanList, MemoryArea::ScanList, scan_list_block::kAddress, kWholeBlock,
     0xFF},
    {model::SettingId::PriorityScan, MemoryArea::Scan, scan_block::kAddress, scan_block::kControl,
     scan_block::kPriorityScanOffBit},
    {model::SettingId::PriorityChannel, MemoryArea::Scan, scan_block::kAddress,
     scan_block::kPriorityChannel, 0xFF},
    {model::SettingId::ScanMode, MemoryArea::Scan, scan_block::kAddress, scan_block::kControl,
     scan_block::kTimeOperatedBit},
    {model::SettingId::DwellTime, MemoryArea::Scan, scan_block::kAddress, scan_block::kDwellTime,
     0xFF},
    {model::SettingId::ResumeTime, MemoryArea::Scan, scan_block::kAddress, scan_block::kResumeTime,
     0xFF},
    {model::SettingId::RevertChannel, MemoryArea::Scan, scan_block::kAddress, scan_block::kControl,
     scan_block::kRevertChannelMask},
}};

// Whether a row covers the byte at `offset` of its block.
constexpr bool coversOffset(const SettingLocation& location, int offset) {
    return location.offset == kWholeBlock || location.offset == offset;
}

}  // namespace zq::codec
