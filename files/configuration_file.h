// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/form_state.h"
#include "storage/file_result.h"
#include "storage/whole_file.h"

#include <QIODevice>
#include <QString>

namespace zq::files {

// The file dialogs' titles and filter, "对讲机文件(*.zml)|*.zml" in the form Qt's file dialogs
// take.
inline const QString kOpenDialogTitle = QStringLiteral(QT_TRANSLATE_NOOP("zq572", "打开文件"));
inline const QString kSaveDialogTitle = QStringLiteral(QT_TRANSLATE_NOOP("zq572", "保存文件"));
inline const QString kSaveAsDialogTitle = QStringLiteral(QT_TRANSLATE_NOOP("zq572", "另存为"));
inline const QString kDialogFilter =
    QStringLiteral(QT_TRANSLATE_NOOP("zq572", "对讲机文件(*.zml)"));

// Messages, shown with the title kSystemTitle and the warning icon.
inline const QString kOpenFailedText =
    QStringLiteral(QT_TRANSLATE_NOOP("zq572", "对讲机文件打开失败!"));
inline const QString kSaveFailedText = QStringLiteral(QT_TRANSLATE_NOOP("zq572", "文件保存失败!"));

enum class SaveResult {
    Saved,
    TargetReadOnly,  // marked read-only by an earlier save, or not a regular file: untouched
    WriteFailed,     // no permission, bad path, full disk: an earlier file is left untouched
};

enum class OpenResult {
    Opened,    // applied; missing or unreadable later items left their settings unchanged
    Rejected,  // the first item is not the model: nothing but the model's text was touched
};

// What a failed save tells: "文件保存失败!", then why (read-only, the folder missing, the disk
// full, ...) and the file, each on a line of its own.
QString saveFailedMessage(const storage::FileResult& why);

// Save and Save As: writes the 255 items of the configuration the form holds, then marks the
// file read-only. The file is written beside the target and moved into place only when
// complete and on the disk, so a failed save (a full disk included) never leaves a truncated
// or empty file; a read-only target is never replaced. A failure is told through the form's
// prompter (saveFailedMessage, "系统信息"). The file is written through `calls`, the system's
// own when none.
SaveResult saveConfiguration(const editor::FormState& state, const QString& path,
                             const storage::SystemCalls* calls = nullptr);
// For a command told to change the named file itself (importing a channel plan into it): as
// Save, but a file marked read-only by an earlier save is replaced, and marked again.
SaveResult replaceConfiguration(const editor::FormState& state, const QString& path,
                                const storage::SystemCalls* calls = nullptr);

// Open: applies a file's items to the form through its rules and guard flags. A first item
// other than the model ("ZQ-572", blanks trimmed) -- a wrong, empty, missing or unreadable
// file, a folder -- is told through the prompter ("对讲机文件打开失败!", "系统信息") and leaves
// everything but the model's text (back to "ZQ-572") as it was. After that, a missing or
// unreadable item, or a check value other than 0 or 1, leaves its setting or field unchanged.
// The message names neither the file nor the reason, as it always has; `whyRejected`, when
// given, receives the reason in the user's language ("文件不存在", "是文件夹", "没有权限",
// "不是对讲机配置文件（第 1 行）", ...) for a message that names the file.
OpenResult openConfiguration(editor::FormState& state, const QString& path,
                             QString* whyRejected = nullptr);
// The same from a device already open for reading (the fuzz target reads from memory).
OpenResult openConfiguration(editor::FormState& state, QIODevice& device,
                             QString* whyRejected = nullptr);

}  // namespace zq::files
