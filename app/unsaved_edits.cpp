// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/unsaved_edits.h"

#include "app/window_dialogs.h"
#include "files/configuration_file.h"
#include "files/zml_writer.h"
#include "i18n/shown_text.h"
#include "storage/file_limits.h"
#include "storage/small_file.h"
#include "storage/whole_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zq::app {

namespace {

constexpr int kAsideNames = 100;

// Where a refused file goes: beside it, under the first free name.
QString setAside(const QString& path) {
    const QFileInfo info(path);
    for (int n = 1; n <= kAsideNames; ++n) {
        const QString name =
            n == 1 ? QStringLiteral("%1-refused.zml").arg(info.completeBaseName())
                   : QStringLiteral("%1-refused-%2.zml").arg(info.completeBaseName()).arg(n);
        const QString aside = info.dir().filePath(name);
        const storage::FileResult moved = storage::renameToNewName(path, aside);
        if (moved.ok()) return aside;
        if (moved.problem() != storage::FileProblem::Exists) return {};
    }
    return {};
}

}  // namespace

UnsavedEdits::UnsavedEdits(editor::FormState& form, WindowDialogs& dialogs, QString dataFolder,
                           const storage::SystemCalls* calls)
    : form_(form), dialogs_(dialogs), folder_(std::move(dataFolder)), calls_(calls) {}

QString UnsavedEdits::path() const {
    return folder_ + QStringLiteral("/unsaved.zml");
}

std::optional<QByteArray> UnsavedEdits::offer() {
    offered_ = true;
    // Without a data folder (no absolute HOME) nothing was kept.
    if (folder_.isEmpty()) return std::nullopt;
    const storage::SmallFile file =
        storage::readSmallFile(path(), storage::kDocumentSizeLimit, storage::Links::Refuse, calls_);
    // A folder there holds no edits; keeping the next ones will tell.
    if (file.result.problem() == storage::FileProblem::Missing ||
        file.result.problem() == storage::FileProblem::Folder)
        return std::nullopt;
    editor::Prompter& prompter = form_.prompter();
    if (!file.result.ok() || !file.privateToUser) {
        const QString why =
            !file.result.ok() ? file.result.reason()
                              : QCoreApplication::translate("zq::app::UnsavedEdits",
                                                            "属于另一个用户，或者其他用户可以修改");
        QString text =
            QCoreApplication::translate("zq::app::UnsavedEdits", "上次未保存的修改没有恢复：%1\n%2")
                .arg(why, QDir::toNativeSeparators(path()));
        if (const QString aside = setAside(path()); !aside.isEmpty())
            text +=
                u'\n' + QCoreApplication::translate("zq::app::UnsavedEdits", "这个文件已改名为：%1")
                            .arg(QDir::toNativeSeparators(aside));
        prompter.tell(text, editor::kSystemTitle, editor::MessageIcon::Warning);
        return std::nullopt;
    }
    if (!prompter.askOkCancel(
            QCoreApplication::translate(
                "zq::app::UnsavedEdits",
                "上次未保存的修改已经保留下来。要恢复这些修改吗？\n选择“取消”将放弃这些修改。"),
            editor::kConfirmTitle)) {
        QFile::remove(path());
        return std::nullopt;
    }
    return file.bytes;
}

bool UnsavedEdits::keep() {
    notKept_ = {};
    if (!form_.hasUnsavedEdits()) {
        if (offered_ && !folder_.isEmpty()) QFile::remove(path());
        return true;
    }
    if (folder_.isEmpty()) {
        notKept_ = storage::FileResult(storage::FileProblem::FolderMissing, path());
        return false;
    }
    // Written whole or not at all: a full disk never replaces an earlier recovery with a cut one.
    notKept_ = storage::makeFolder(folder_);
    if (notKept_.ok())
        notKept_ = storage::replaceFile(
            path(), files::encodeConfiguration(form_.configuration()),
            {.secret = true, .links = storage::Links::Refuse, .calls = calls_});
    return notKept_.ok();
}

// The one question on closing: the edits would otherwise be lost without a word.
bool UnsavedEdits::keepOrAsk() {
    if (keep()) return true;
    editor::Prompter& prompter = form_.prompter();
    const QString where =
        QDir::toNativeSeparators(notKept_.path().isEmpty() ? path() : notKept_.path());
    if (prompter.askOkCancel(QCoreApplication::translate(
                                 "zq::app::UnsavedEdits",
                                 "未保存的修改无法保留：%1\n%2\n要把这些修改另存为别的文件吗？")
                                 .arg(notKept_.reason(), where),
                             editor::kConfirmTitle) &&
        saveElsewhere())
        return true;
    // Losing the edits takes an answer of its own; Cancel there leaves the window open, where
    // 另存为 and closing again are at hand.
    return prompter.askOkCancel(
        QCoreApplication::translate("zq::app::UnsavedEdits",
                                    "不保留这些修改就关闭吗？\n选择“取消”回到窗口。"),
        editor::kConfirmTitle);
}

bool UnsavedEdits::saveElsewhere() {
    const std::optional<QString> path = dialogs_.saveFileName(
        i18n::shownText(files::kSaveAsDialogTitle), i18n::shownText(files::kDialogFilter));
    if (!path || files::saveConfiguration(form_, *path) != files::SaveResult::Saved) return false;
    form_.markKept();
    // Nothing unsaved is left: an earlier recovery would only offer stale edits.
    if (offered_ && !folder_.isEmpty()) QFile::remove(this->path());
    return true;
}

}  // namespace zq::app
