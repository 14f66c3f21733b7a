// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <optional>

class QLabel;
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

// The designed place grown where the widget's text needs more room: a word-wrapped label only
// downwards, at its designed width.
QRect grownToFit(const QWidget& widget, QRect designed);

// Puts `widget` at its designed place, grown where the font in use needs more room so that no
// text is cut, but never past the right edge of its parent: a widget that would run past it is
// moved left as far as its text needs.
void placeFitting(QWidget& widget, QRect designed);

// How a label looks where it differs from its parent's: set before it is measured and placed.
struct LabelLook {
    std::optional<QFont> font;
    QColor colour;  // of its text
};

// A new label named `name`, showing `text`, placed as placeFitting places it.
QLabel* placedLabel(QWidget* parent, const QString& name, const QString& text, QRect designed,
                    const LabelLook& look = {});

}  // namespace zq::app
