// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QWidget;

namespace zq::app {

// The fixed-size windows were designed in twips, 15 to a logical pixel.
inline constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(int twips) {
    return twips / kTwipsPerPixel;
}

constexpr QRect twips(int x, int y, int width, int height) {
    return {twipsToPixels(x), twipsToPixels(y), twipsToPixels(width), twipsToPixels(height)};
}

// Puts `widget` at its designed place, grown where the font in use needs more room so that no
// text is cut, but never past the right edge of its parent: a widget that would run past it is
// moved left as far as its text needs.
void placeFitting(QWidget& widget, QRect designed);

}  // namespace zq::app
