// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/splash_window.h"

#include "app/artwork.h"
#include "app/picture_label.h"
#include "app/twips.h"

#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace zq::app {

namespace {

// The splash's Song face, or the CJK serif face that stands in for it.
QFont songFont(double points, bool bold = false) {
    QFont font;
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC"),
                      QStringLiteral("Noto Sans CJK SC")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QLabel* placedLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font,
                    const QColor& colour, int xTwips, int yTwips, int widthTwips = 0) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    if (colour.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    }
    placeFitting(*label, twips(xTwips, yTwips, widthTwips, 0));
    return label;
}

}  // namespace

SplashWindow::SplashWindow(std::function<void()> showMainWindow, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      showMainWindow_(std::move(showMainWindow)) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QString());
    setWindowIcon(programIcon());
    setFixedSize(twips(0, 0, 4995, 5490).size());
    setAutoFillBackground(true);

    auto* picture = new PictureLabel(picturePath(QStringLiteral("splash")), QSize(324, 110), this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->move(twips(120, 360, 0, 0).topLeft());

    placedLabel(this, QStringLiteral("lblTitle"), tr("ZQ572编程软件"), songFont(14.25),
                QColor(0, 0, 255), 2400, 2280, 2175);
    placedLabel(this, QStringLiteral("lblVersion"), tr("版本：1.2"), songFont(9, true),
                QColor(0, 0, 192), 3480, 2880, 1095);
    placedLabel(this, QStringLiteral("lblCompany"), tr("ZQ572 编程软件项目组"), songFont(10.5),
                QColor(), 120, 3840);
    placedLabel(this, QStringLiteral("lblNotice1"), tr("本软件为自由软件，不提供任何担保。"),
                songFont(9), QColor(), 120, 4320);
    placedLabel(this, QStringLiteral("lblNotice2"), tr("校准数据请由专业维修人员调整。"),
                songFont(9), QColor(), 240, 4710);

    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &SplashWindow::timeUp);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

SplashWindow::~SplashWindow() {
    if (started_ && !done_) QGuiApplication::restoreOverrideCursor();
}

void SplashWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (started_) return;
    started_ = true;
    timer_.start(kShowMs);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void SplashWindow::timeUp() {
    if (done_ || !started_) return;
    done_ = true;
    timer_.stop();
    QGuiApplication::restoreOverrideCursor();
    showMainWindow_();
    close();
}

}  // namespace zq::app
