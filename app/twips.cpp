#include "app/twips.h"

#include <QWidget>

namespace zq::app {

void placeFitting(QWidget& widget, QRect designed) {
    QRect where = designed;
    where.setWidth(std::max(designed.width(), widget.minimumSizeHint().width()));
    where.setHeight(std::max(designed.height(), widget.sizeHint().height()));
    if (const QWidget* parent = widget.parentWidget(); parent && parent->isWindow())
        where.setRight(std::min(where.right(), parent->width() - 1));
    widget.setGeometry(where);
}

}  // namespace zq::app
