// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/form_state.h"
#include "storage/file_result.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace zq::storage {
class SystemCalls;
}

namespace zq::app {

class WindowDialogs;

// Edits the window had not saved when it ended, kept in "unsaved.zml" in the user's data folder
// and offered back at the next start. The file is opened as the service login is: a symbolic
// link there is never followed (not when restoring, not when keeping), a file that another user
// owns or that others may change is never restored, and the file is readable and writable by
// its owner alone from the moment it exists.
class UnsavedEdits {
  public:
    // `calls`: the system's calls the file is read and written through (see
    // storage/system_calls.h), the system's own when none.
    UnsavedEdits(editor::FormState& form, WindowDialogs& dialogs, QString dataFolder,
                 const storage::SystemCalls* calls = nullptr);

    QString path() const;

    // At start: the kept edits to restore, once the user has said yes; nothing when there are
    // none or the user declined (the file is then removed). A file that may not be restored is
    // told once, with why, and renamed aside, so that it is never offered and the name is free
    // for the next edits.
    std::optional<QByteArray> offer();

    // Keeps the edits not saved, asking nothing: true when they are kept or there are none
    // (once the offer was answered, nothing unsaved removes an earlier file). A signal or the
    // end of the session may call it when nobody is left to answer.
    bool keep();

    // On closing and on "退出": keep(), and when the edits cannot be kept, says so and why and
    // offers to save them elsewhere; false when the user chose to stay in the window.
    bool keepOrAsk();

  private:
    bool saveElsewhere();

    editor::FormState& form_;
    WindowDialogs& dialogs_;
    QString folder_;
    const storage::SystemCalls* calls_;
    bool offered_ = false;
    storage::FileResult notKept_;
};

}  // namespace zq::app
