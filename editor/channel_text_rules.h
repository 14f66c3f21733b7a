// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zq::editor {

// Which raster wins when a frequency lies exactly between a 5 kHz and a 6.25 kHz step.
enum class RasterTie { FiveKilohertz, SixPointTwoFiveKilohertz };

// Moves a typed frequency (MHz) onto the nearer of the radio's 5 kHz and 6.25 kHz rasters.
// Text already on either raster, blank text and text without a number come back unchanged;
// a moved frequency is written without trailing zeros ("400.005").
QString correctRaster(const QString& text, RasterTie tie);

// Keeps a typed CTCSS tone within 67.0 .. 250.3 Hz and one decimal below 100 Hz. DCS codes,
// "OFF" and blank text come back unchanged. Tones are not snapped to the tone list.
QString tidyTone(const QString& text);

}  // namespace zq::editor
