// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/about_dialog.h"

#include "app/artwork.h"
#include "app/picture_label.h"
#include "app/twips.h"

#include <QLabel>
#include <QPushButton>

namespace zq::app {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("关于ZQ-572对讲机编程软件"));
    setWindowIcon(programIcon());
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // Only the size of this rectangle is used. Every child below gets an absolute rectangle with
    // no layout, so moving a control means changing its numbers here.
    setFixedSize(twips(0, 0, 5730, 3255).size());

    // The picture is drawn at 112 by 33. Only the top-left corner of the twips rectangle below
    // places it.
    auto* picture = new PictureLabel(picturePath(QStringLiteral("about")), QSize(112, 33), this);
    picture->setObjectName(QStringLiteral("picIcon"));
    picture->move(twips(120, 360, 0, 0).topLeft());

    placedLabel(this, QStringLiteral("lblTitle"), tr("ZQ-572对讲机编程软件"),
                twips(1920, 240, 3885, 240));
    placedLabel(this, QStringLiteral("lblVersion"), tr("版本: 1.2"), twips(1920, 600, 3885, 225));
    placedLabel(this, QStringLiteral("lblDate"), tr("发布日期:  2005 . 6"),
                twips(1920, 960, 3975, 255));
    placedLabel(this, QStringLiteral("lblDisclaimer"), tr("本软件为自由软件，不提供任何担保。"),
                twips(600, 1320, 4485, 330));
    placedLabel(this, QStringLiteral("lblMaker"), tr("ZQ572 编程软件项目组"),
                twips(600, 1680, 4485, 330));
    // Only this label's pointer is kept, so that its text can be made selectable.
    QLabel* address = placedLabel(this, QStringLiteral("lblDescription"),
                                  tr("项目主页：zq572.example.org"), twips(600, 2040, 4485, 330));
    // The line can be selected and copied with the mouse. It is plain text, not a link.
    address->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* ok = new QPushButton(tr("确定"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(twips(3960, 2625, 1500, 420));
    ok->setDefault(true);
    // QDialog closes on Esc by itself; Enter presses the default button.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace zq::app
