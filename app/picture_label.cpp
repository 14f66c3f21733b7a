// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/picture_label.h"

#include <QPainter>
#include <QSvgRenderer>

namespace zq::app {

// The renderer is parented to the widget, so Qt deletes it along with the widget; the fixed size
// stops layouts from stretching or squeezing the picture.
PictureLabel::PictureLabel(const QString& path, QSize size, QWidget* parent)
    : QWidget(parent), renderer_(new QSvgRenderer(path, this)), size_(size) {
    setFixedSize(size);
}

bool PictureLabel::isValid() const {
    return renderer_->isValid();
}

void PictureLabel::paintEvent(QPaintEvent*) {
    // An image that could not be read leaves the area blank.
    if (!renderer_->isValid()) return;
    QPainter painter(this);
    renderer_->render(&painter, QRectF(QPointF(0, 0), QSizeF(size_)));
}

}  // namespace zq::app
