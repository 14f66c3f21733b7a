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
    // Qt tries these families in order and uses the first one installed, so the two CJK faces take
    // over only where the first is missing.
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC"),
                      QStringLiteral("Noto Sans CJK SC")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace

SplashWindow::SplashWindow(std::function<void()> showMainWindow, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      showMainWindow_(std::move(showMainWindow)) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QString());
    setWindowIcon(programIcon());
    // Integer division turns the design size into pixels: 4995 / 15 = 333 and 5490 / 15 = 366. The
    // window is fixed at 333 × 366 logical pixels, the width that placedLabel keeps its labels
    // within.
    setFixedSize(twips(0, 0, 4995, 5490).size());
    setAutoFillBackground(true);

    auto* picture = new PictureLabel(picturePath(QStringLiteral("splash")), QSize(324, 110), this);
    picture->setObjectName(QStringLiteral("Image1"));
    // twips(120, 360, 0, 0).topLeft() is (8, 24) pixels. The picture keeps its own size.
    picture->move(twips(120, 360, 0, 0).topLeft());

    // Each label gets a zero designed height, so placeFitting grows it to the height its font
    // needs.
    placedLabel(this, QStringLiteral("lblTitle"), tr("ZQ572编程软件"), twips(2400, 2280, 2175, 0),
                {songFont(14.25), QColor(0, 0, 255)});
    placedLabel(this, QStringLiteral("lblVersion"), tr("版本：1.2"), twips(3480, 2880, 1095, 0),
                {songFont(9, true), QColor(0, 0, 192)});
    placedLabel(this, QStringLiteral("lblCompany"), tr("ZQ572 编程软件项目组"),
                twips(120, 3840, 0, 0), {songFont(10.5)});
    placedLabel(this, QStringLiteral("lblNotice1"), tr("本软件为自由软件，不提供任何担保。"),
                twips(120, 4320, 0, 0), {songFont(9)});
    placedLabel(this, QStringLiteral("lblNotice2"), tr("校准数据请由专业维修人员调整。"),
                twips(240, 4710, 0, 0), {songFont(9)});

    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &SplashWindow::timeUp);

    // With no primary screen the window stays where Qt puts it. Otherwise its centre goes to the
    // centre of the screen's available area.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

SplashWindow::~SplashWindow() {
    // showEvent() pushed a wait cursor. If timeUp() never ran, this pop keeps Qt's override-cursor
    // stack balanced.
    if (started_ && !done_) QGuiApplication::restoreOverrideCursor();
}

void SplashWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A widget can be shown more than once. started_ limits the timer start and the cursor push to
    // the first show, to match the single restore.
    if (started_) return;
    started_ = true;
    timer_.start(kShowMs);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void SplashWindow::timeUp() {
    // Before the first show no cursor was pushed, so nothing may be restored. Once done_ is set,
    // everything has already run.
    if (done_ || !started_) return;
    done_ = true;
    // Covers a direct call made before the timer fired, so that it cannot fire afterwards.
    timer_.stop();
    QGuiApplication::restoreOverrideCursor();
    // The main window is shown before close(), so a visible window remains and Qt's default quit
    // on the last window closed does not end the program.
    showMainWindow_();
    close();
}

}  // namespace zq::app
