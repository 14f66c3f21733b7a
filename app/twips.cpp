// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/twips.h"

#include <QWidget>

namespace zq::app {

namespace {
// The room kept between a text moved left and the window's edges.
constexpr int kEdgeMargin = 8;
}  // namespace

void placeFitting(QWidget& widget, QRect designed) {
    QRect where = designed;
    where.setWidth(std::max(designed.width(), widget.minimumSizeHint().width()));
    where.setHeight(std::max(designed.height(), widget.sizeHint().height()));
    if (const QWidget* parent = widget.parentWidget(); parent && parent->isWindow()) {
        // A longer text (a translation) moves left rather than run off the window's edge.
        const int right = parent->width() - 1 - kEdgeMargin;
        if (where.right() > right) where.moveRight(std::max(right, designed.right()));
        if (where.left() < kEdgeMargin) where.moveLeft(std::min(kEdgeMargin, designed.left()));
        where.setRight(std::min(where.right(), parent->width() - 1));
    }
    widget.setGeometry(where);
}

}  // namespace zq::app
