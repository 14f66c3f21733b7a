// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/calibration_dialog.h"

#include "app/artwork.h"
#include "app/twips.h"
#include "i18n/shown_text.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

namespace zq::app {

using i18n::shownText;

namespace {

using service::CalibrationKey;
using service::CaptionLook;

// The value display's colour; it shows as black.
const QColor kDisplayColour(4, 0, 0);

struct StepPlace {
    const char* box;
    const char* caption;
    const char* highlight;
    QRect boxAt;      // inside the group
    QRect captionAt;  // inside the group
};
const std::array<StepPlace, 4> kPlaces{{
    {"Check1", "Label4", "Text1", twips(600, 480, 255, 255), twips(1080, 480, 855, 255)},
    {"Check2", "Label5", "Text2", twips(3360, 480, 255, 255), twips(3960, 480, 975, 255)},
    {"Check3", "Label6", "Text3", twips(600, 1440, 255, 255), twips(1080, 1440, 855, 255)},
    {"Check4", "Label7", "Text4", twips(3360, 1440, 255, 255), twips(3960, 1440, 975, 255)},
}};
// The highlight box laid behind a lit caption.
constexpr int kHighlightWidthTwips = 855;
constexpr int kHighlightHeightTwips = 270;
// The instruction's place, grown downwards as far as its lines need.
constexpr QRect kInstructionAt = twips(990, 2280, 4395, 795);

// The instruction's two lines are joined by a carriage return, which a label does not break at.
QString shownLines(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\r'));
    for (QString& line : lines) line = shownText(line);
    return lines.join(QLatin1Char('\n'));
}

CalibrationKey keyOf(int key) {
    switch (key) {
        case Qt::Key_Right:
            return CalibrationKey::Right;
        case Qt::Key_Left:
            return CalibrationKey::Left;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return CalibrationKey::Enter;
        default:
            return CalibrationKey::Other;
    }
}

}  // namespace

CalibrationDialog::CalibrationDialog(link::SerialLink& link, link::Clock& clock,
                                     service::ServiceState& state,
                                     service::CalibrationMessages& messages,
                                     service::CalibrationRecorder* recorder, QWidget* parent)
    : QDialog(parent), calibration_(link, clock, messages, state, recorder) {
    setObjectName(QStringLiteral("Dialog"));
    setWindowTitle(tr("测试模式"));
    setWindowIcon(programIcon());
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The designed size, taken as the drawing surface's: the value line's place lies near its
    // bottom edge.
    setFixedSize(twips(0, 0, 5910, 4620).size());
    // The window takes every key itself (its key preview); no control may hold the focus.
    setFocusPolicy(Qt::StrongFocus);
    build();
    showState();
    calibration_.setChangeCallback([this] { showState(); });
}

CalibrationDialog::~CalibrationDialog() {
    // Nothing may reach a window being destroyed, should an exchange still be unwinding.
    calibration_.setChangeCallback({});
    calibration_.closed();
}

void CalibrationDialog::build() {
    auto* group = new QGroupBox(tr("调整选项"), this);
    group->setObjectName(QStringLiteral("Frame1"));
    group->setGeometry(twips(120, 120, 5655, 2055));
    QFont groupFont = group->font();
    groupFont.setPointSizeF(10.5);
    group->setFont(groupFont);

    // A lit caption stands on a box of the menu colour. Where the style's menu colour is the
    // window's own, the box takes the colour of an entry's background so it still shows.
    QColor menu = QApplication::palette("QMenu").color(QPalette::Window);
    if (menu == palette().color(QPalette::Window)) menu = palette().color(QPalette::Base);

    for (int i = 0; i < 4; ++i) {
        const StepPlace& place = kPlaces[i];
        auto* highlight = new QWidget(group);
        highlight->setObjectName(QString::fromLatin1(place.highlight));
        highlight->setAutoFillBackground(true);
        QPalette lit = highlight->palette();
        lit.setColor(QPalette::Window, menu);
        highlight->setPalette(lit);
        highlights_[i] = highlight;

        auto* caption = placedLabel(
            group, QString::fromLatin1(place.caption),
            shownText(service::stepText(static_cast<service::CalibrationStep>(i)).caption),
            place.captionAt, {.font = font()});
        captions_[i] = caption;
        highlight->setGeometry(
            QRect(caption->pos(),
                  QSize(std::max(twipsToPixels(kHighlightWidthTwips), caption->width()),
                        std::max(twipsToPixels(kHighlightHeightTwips), caption->height()))));
        highlight->stackUnder(caption);

        auto* box = new QCheckBox(group);
        box->setObjectName(QString::fromLatin1(place.box));
        box->setFocusPolicy(Qt::NoFocus);
        box->setGeometry(
            QRect(place.boxAt.topLeft(), place.boxAt.size().expandedTo(box->sizeHint())));
        connect(box, &QCheckBox::clicked, this,
                [this, i](bool ticked) { stepBoxClicked(i, ticked); });
        boxes_[i] = box;
    }

    instruction_ = placedLabel(this, QStringLiteral("Label8"), {}, kInstructionAt);
    instruction_->setWordWrap(true);
    instruction_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scaleStart_ = placedLabel(this, QStringLiteral("Label1"), {}, twips(120, 3000, 255, 255));
    scaleEnd_ = placedLabel(this, QStringLiteral("Label2"), {}, twips(5400, 3000, 495, 255));
    valueLine_ = placedLabel(this, QStringLiteral("Label3"), {}, twips(2640, 4200, 1335, 375));
}

void CalibrationDialog::showState() {
    const service::CalibrationView& view = calibration_.view();
    for (int i = 0; i < 4; ++i) {
        const QSignalBlocker blocker(boxes_[i]);
        boxes_[i]->setChecked(view.boxes[i].ticked);
        boxes_[i]->setEnabled(view.boxes[i].clickable);
        captions_[i]->setEnabled(view.boxes[i].look != CaptionLook::Greyed);
        highlights_[i]->setVisible(view.boxes[i].look == CaptionLook::Highlighted);
    }
    instruction_->setText(shownLines(view.instruction));
    placeFitting(*instruction_, kInstructionAt);
    scaleStart_->setText(view.scaleStart);
    scaleEnd_->setText(view.scaleEnd);
    valueLine_->setText(view.valueLine);
    update();
}

void CalibrationDialog::setVisible(bool visible) {
    // The opening sequence runs before the window first appears, as a form's load does.
    if (visible && !loaded_) {
        loaded_ = true;
        calibration_.load();
    }
    QDialog::setVisible(visible);
}

bool CalibrationDialog::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && calibration_.activated())
        QTimer::singleShot(0, this, &QWidget::close);
    return QDialog::event(event);
}

void CalibrationDialog::stepBoxClicked(int step, bool ticked) {
    const bool closeNow =
        calibration_.stepBoxClicked(static_cast<service::CalibrationStep>(step), ticked);
    showState();
    if (closeNow) close();
}

void CalibrationDialog::keyPressEvent(QKeyEvent* event) {
    // Every key stops here: the dialog's own handling (Esc closes, Enter presses a default
    // button) must not run.
    event->accept();
    calibration_.keyDown(keyOf(event->key()));
    for (const QChar c : event->text()) calibration_.character(c);
}

void CalibrationDialog::keyReleaseEvent(QKeyEvent* event) {
    event->accept();
}

void CalibrationDialog::inputMethodEvent(QInputMethodEvent* event) {
    event->accept();
}

void CalibrationDialog::closeEvent(QCloseEvent* event) {
    calibration_.closed();
    QDialog::closeEvent(event);
}

void CalibrationDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    // The value display is the calibration's state, drawn again at every repaint, so the bars
    // come back after the window was covered.
    QPainter painter(this);
    painter.setViewport(rect());
    painter.setWindow(0, 0, service::kDisplaySurfaceUnits, service::kDisplaySurfaceUnits);
    QPen pen(kDisplayColour);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const service::DisplayRect& r : calibration_.view().display) {
        const QRectF area(QPointF(r.x1, r.y1), QPointF(r.x2, r.y2));
        if (r.filled)
            painter.fillRect(area, kDisplayColour);
        else
            painter.drawRect(area);
    }
}

}  // namespace zq::app
