// SPDX-License-Identifier: GPL-3.0-or-later
// How the window ends when it is asked to from outside (SIGTERM, SIGHUP, the session's end)
// rather than by its own menu or close box: never with the radio half-written unsaid, never
// with the edits lost.
#include "app/help_window.h"
#include "app/main_window.h"

#include "editor/prompter.h"
#include "i18n/shown_text.h"
#include "storage/small_file.h"
#include "storage/whole_file.h"
#include "transfer/transfer_observer.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>

namespace zq::app {

namespace {

// The marker holds the time the write was broken off, and nothing else.
constexpr qint64 kMarkerSizeLimit = 256;

}  // namespace

void MainWindow::endOnSignal() {
    if (ended_) return;
    ++endSignals_;
    if (!workbench_.busy()) {
        endNow();
        return;
    }
    endAfterConversation_ = true;
    switch (conversation_) {
        case Conversation::Read:
            // Stopping a read harms nothing.
            stoppable_.stop();
            return;
        case Conversation::Write:
        case Conversation::Fleet:
            if (endSignals_ == 1) {
                // The write ends within seconds; the edits are kept already in case the system
                // does not wait that long.
                keepUnsavedEdits();
                return;
            }
            // Asked again: the write stops between two bytes. A radio left half-written is told
            // at the next start (by the failure the stop causes, or here for the fleet).
            stoppable_.stop();
            fleetStop_ = true;
            return;
        case Conversation::None:
            // The service mode or a port check, over which a window of its own may be open: it
            // ends first, unless asked again.
            if (endSignals_ == 1) {
                keepUnsavedEdits();
                return;
            }
            endNow();
            return;
    }
}

void MainWindow::keepForSessionEnd() {
    keepUnsavedEdits();
    if (workbench_.busy()) endAfterConversation_ = true;
}

void MainWindow::endNow() {
    if (ended_) return;
    ended_ = true;
    keepUnsavedEdits();
    workbench_.port().close();
    if (help_) help_->close();
    emit exitRequested();
}

QString MainWindow::partialWriteMarkerPath() const {
    // Without a data folder (no absolute HOME) there is no place for it.
    if (setup_.dataFolder.isEmpty()) return {};
    return setup_.dataFolder + QStringLiteral("/partial-write");
}

void MainWindow::keepPartialWriteMarker() {
    if (setup_.dataFolder.isEmpty()) return;
    const QByteArray when = QDateTime::currentDateTime().toString(Qt::ISODate).toUtf8() + '\n';
    if (storage::makeFolder(setup_.dataFolder).ok())
        storage::replaceFile(partialWriteMarkerPath(), when);
}

void MainWindow::tellEarlierPartialWrite() {
    const QString path = partialWriteMarkerPath();
    if (path.isEmpty()) return;
    const storage::SmallFile marker =
        storage::readSmallFile(path, kMarkerSizeLimit, storage::Links::Refuse);
    if (marker.result.problem() == storage::FileProblem::Missing ||
        marker.result.problem() == storage::FileProblem::FolderMissing)
        return;
    const QDateTime when =
        QDateTime::fromString(QString::fromUtf8(marker.bytes).trimmed(), Qt::ISODate);
    const QString time =
        when.isValid() ? QLocale().toString(when, QLocale::ShortFormat) : tr("时间不明");
    // The radio's own sentence on a line of its own, as the write's failure says it.
    setup_.prompter.tell(
        tr("上次程序结束时，写频在 %1 被中断。").arg(time) + u'\n' + transfer::kPartialWriteText,
        editor::kSystemTitle, editor::MessageIcon::Warning);
    QFile::remove(path);
}

}  // namespace zq::app
