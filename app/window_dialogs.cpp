// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_dialogs.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>

namespace zq::app {

std::optional<QString> QtWindowDialogs::openFileName(const QString& title, const QString& filter) {
    // While folder_ is still empty, QFileDialog chooses the starting folder.
    const QString path = QFileDialog::getOpenFileName(parent_, title, folder_, filter);
    if (path.isEmpty()) return std::nullopt;
    // Only a chosen file moves folder_, so after a cancel the next dialog starts where this one
    // did.
    folder_ = QFileInfo(path).absolutePath();
    return path;
}

std::optional<QString> QtWindowDialogs::saveFileName(const QString& title, const QString& filter) {
    // DontConfirmOverwrite leaves the question of replacing an existing file to the caller.
    const QString path = QFileDialog::getSaveFileName(parent_, title, folder_, filter, nullptr,
                                                      QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty()) return std::nullopt;
    folder_ = QFileInfo(path).absolutePath();
    return path;
}

void QtWindowDialogs::runModal(QDialog& dialog) {
    dialog.exec();
}

bool QtWindowDialogs::showFolder(const QString& path) {
    // Returns false when the desktop has no handler for the folder's URL.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool QtWindowDialogs::setUpPrinter(QPrinter& printer) {
    QPrintDialog dialog(&printer, parent_);
    // The dialog writes the chosen settings into printer. Only Accepted counts as set up.
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace zq::app
