// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QSvgRenderer;

namespace zq::app {

// A picture of a fixed logical size drawn from a scalable image at the screen's own pixel
// density, so it stays sharp at 200 %.
class PictureLabel final : public QWidget {
    Q_OBJECT
  public:
    PictureLabel(const QString& path, QSize size, QWidget* parent = nullptr);
    QSize sizeHint() const override { return size_; }
    // Whether the image was found and could be read.
    bool isValid() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QSvgRenderer* renderer_;
    QSize size_;
};

}  // namespace zq::app
