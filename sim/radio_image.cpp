// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/radio_image.h"

#include "codec/memory_map.h"

#include "storage/small_file.h"
#include "storage/whole_file.h"

#include <initializer_list>

namespace zq::sim {

namespace {

using namespace codec;

void put(RadioImage& image, int address, std::initializer_list<std::uint8_t> bytes) {
    for (const std::uint8_t byte : bytes) image[static_cast<std::size_t>(address++)] = byte;
}

}  // namespace

RadioImage defaultImage() {
    RadioImage image;
    image.fill(0xFF);

    // Channel slots: receive and transmit frequency (BCD, 10 Hz units, least significant byte
    // first), receive and transmit tone, flags, step flags, filler.
    // CH01 400.125, no tones, busy lock and tail elimination on.
    put(image, slotBlockAddress(1, SlotBlock::Frequency),
        {0x00, 0x25, 0x01, 0x40, 0x00, 0x25, 0x01, 0x40});
    put(image, slotBlockAddress(1, SlotBlock::Tone),
        {0xFF, 0xFF, 0xFF, 0xFF, 0xF8, 0x01, 0x01, 0xFF});
    // CH02 405.500, CTCSS 67.0 both ways, busy lock off.
    put(image, slotBlockAddress(2, SlotBlock::Frequency),
        {0x00, 0x00, 0x55, 0x40, 0x00, 0x00, 0x55, 0x40});
    put(image, slotBlockAddress(2, SlotBlock::Tone),
        {0x70, 0x06, 0x70, 0x06, 0xF9, 0x01, 0x01, 0xFF});
    // CH03 receive 410.025, transmit 415.025, DCS D023N both ways.
    put(image, slotBlockAddress(3, SlotBlock::Frequency),
        {0x00, 0x25, 0x00, 0x41, 0x00, 0x25, 0x50, 0x41});
    put(image, slotBlockAddress(3, SlotBlock::Tone),
        {0x23, 0x80, 0x23, 0x80, 0xF8, 0x01, 0x01, 0xFF});
    // CH04 receive only 418.000, CTCSS 88.5, both options off.
    put(image, slotBlockAddress(4, SlotBlock::Frequency),
        {0x00, 0x00, 0x80, 0x41, 0xFF, 0xFF, 0xFF, 0xFF});
    put(image, slotBlockAddress(4, SlotBlock::Tone),
        {0x85, 0x08, 0xFF, 0xFF, 0xFB, 0x01, 0xFF, 0xFF});
    // CH05 412.5125, receive CTCSS 100.0, transmit DCS D754I.
    put(image, slotBlockAddress(5, SlotBlock::Frequency),
        {0x50, 0x12, 0x25, 0x41, 0x50, 0x12, 0x25, 0x41});
    put(image, slotBlockAddress(5, SlotBlock::Tone),
        {0x00, 0x10, 0x54, 0xC7, 0xF8, 0x01, 0x01, 0xFF});

    // Test channels 1 to 3: 400.000, 411.000 and 419.975, no tones.
    put(image, slotBlockAddress(17, SlotBlock::Frequency),
        {0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x40});
    put(image, slotBlockAddress(17, SlotBlock::Tone),
        {0xFF, 0xFF, 0xFF, 0xFF, 0xF8, 0x01, 0x01, 0xFF});
    put(image, slotBlockAddress(18, SlotBlock::Frequency),
        {0x00, 0x00, 0x10, 0x41, 0x00, 0x00, 0x10, 0x41});
    put(image, slotBlockAddress(18, SlotBlock::Tone),
        {0xFF, 0xFF, 0xFF, 0xFF, 0xF8, 0x01, 0x01, 0xFF});
    put(image, slotBlockAddress(19, SlotBlock::Frequency),
        {0x00, 0x75, 0x99, 0x41, 0x00, 0x75, 0x99, 0x41});
    put(image, slotBlockAddress(19, SlotBlock::Tone),
        {0xFF, 0xFF, 0xFF, 0xFF, 0xF8, 0x01, 0x01, 0xFF});

    // The counting blocks every write leaves behind.
    put(image, sequence_blocks::kLowAddress, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08});
    put(image, sequence_blocks::kHighAddress, {0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10});
    // Scan off (dwell 5.0 s and resume 0.5 s kept from when it was on); empty scan list.
    put(image, scan_block::kAddress, {0xFF, 0x05, 0x32, 0x19, 0xFF, 0x00, 0xFF, 0xFF});
    // Battery save and beep on, squelch 5, monitor momentary, time-out 6 x 30 s.
    put(image, function_block::kAddress, {0xFF, 0x05, 0x01, 0x06, 0xFF, 0xFF, 0xFF, 0xFF});
    // Band 400-420 MHz.
    put(image, band_block::kAddress, {0x00, 0x00, 0xF8, 0x37, 0x30, 0x31, 0x33, 0x50});
    return image;
}

ImageLoad loadImage(const QString& path) {
    // Opened without blocking and only as a regular file, so a pipe or a device is refused at
    // once; anything beyond the memory's size is not read.
    const storage::SmallFile file = storage::readSmallFile(path, kImageSize);
    if (file.result.problem() == storage::FileProblem::TooLarge)
        return {std::nullopt, QStringLiteral("%1: a memory image is %2 bytes, this file has more")
                                  .arg(path)
                                  .arg(kImageSize)};
    if (!file.result.ok())
        return {std::nullopt, QStringLiteral("%1: %2").arg(path, file.result.reason())};
    const QByteArray& bytes = file.bytes;
    if (bytes.size() != kImageSize)
        return {std::nullopt, QStringLiteral("%1: a memory image is %2 bytes, this file has %3")
                                  .arg(path)
                                  .arg(kImageSize)
                                  .arg(bytes.size())};
    RadioImage image;
    for (int i = 0; i < kImageSize; ++i)
        image[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bytes[i]);
    return {image, {}};
}

QString saveImage(const RadioImage& image, const QString& path) {
    const storage::FileResult saved = storage::replaceFile(
        path, QByteArray(reinterpret_cast<const char*>(image.data()), kImageSize),
        {.links = storage::Links::Follow});
    if (!saved.ok()) return QStringLiteral("%1: %2").arg(path, saved.reason());
    return {};
}

}  // namespace zq::sim
