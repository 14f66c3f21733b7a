// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace zq::sim {

// The radio's memory as the programming protocol reaches it: 1 KiB, addresses 0x000..0x3FF.
inline constexpr int kImageSize = 1024;
using RadioImage = std::array<std::uint8_t, kImageSize>;

// A radio as it might come from a dealer: five working channels and three test channels in
// the 400-420 MHz band, wide, scan off, battery save and beep on, squelch 5, monitor key
// momentary, time-out 180 s. Everything else is 0xFF, as in an erased memory.
RadioImage defaultImage();

struct ImageLoad {
    std::optional<RadioImage> image;
    QString error;  // why there is no image
};

// A memory image file holds exactly the 1024 bytes, nothing else.
ImageLoad loadImage(const QString& path);
// Replaces the file as a whole, so that an interrupted save leaves the old one. Empty on success.
QString saveImage(const RadioImage& image, const QString& path);

}  // namespace zq::sim
