// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/twips.h"

#include <QLabel>
#include <QWidget>

namespace zq::app {

namespace {
// The room kept between a text moved left and the window's edges.
constexpr int kEdgeMargin = 8;
}  // namespace

QRect grownToFit(const QWidget& widget, QRect designed) {
    QRect where = designed;
    // A word-wrapped label keeps its designed width and only gets taller.
    if (widget.hasHeightForWidth()) {
        where.setHeight(std::max(designed.height(), widget.heightForWidth(designed.width())));
        return where;
    }
    where.setWidth(std::max(designed.width(), widget.minimumSizeHint().width()));
    where.setHeight(std::max(designed.height(), widget.sizeHint().height()));
    return where;
}

void placeFitting(QWidget& widget, QRect designed) {
    QRect where = grownToFit(widget, designed);
    // Only a top-level parent clamps the widget. Inside another widget the grown rectangle is used
    // as it is.
    if (const QWidget* parent = widget.parentWidget(); parent && parent->isWindow()) {
        // A longer text (a translation) moves left rather than run off the window's edge.
        const int right = parent->width() - 1 - kEdgeMargin;
        // In a 333-pixel window the right limit is 324. A label at x 8 grown to 340 wide ends at
        // 347, so it is moved to end at 324 and now starts at −15. The next line moves it back to
        // start at 8, and the clamp below cuts its right edge to 332.
        if (where.right() > right) where.moveRight(std::max(right, designed.right()));
        if (where.left() < kEdgeMargin) where.moveLeft(std::min(kEdgeMargin, designed.left()));
        where.setRight(std::min(where.right(), parent->width() - 1));
    }
    widget.setGeometry(where);
}

QLabel* placedLabel(QWidget* parent, const QString& name, const QString& text, QRect designed,
                    const LabelLook& look) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // Font and palette are set before placeFitting, so the size hints are measured in the final
    // font.
    if (look.font) label->setFont(*look.font);
    if (look.colour.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, look.colour);
        label->setPalette(palette);
    }
    placeFitting(*label, designed);
    return label;
}

}  // namespace zq::app
