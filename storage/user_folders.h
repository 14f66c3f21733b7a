// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

namespace zq::storage {

// One of the user's own folders of this program, or why there is none.
struct UserFolder {
    QString path;     // absolute; empty when there is none
    QString problem;  // why there is none, in the user's language; empty when there is one
};

// Where a user's folder of `kind` lies by the XDG Base Directory rules: `xdgValue` (the value of
// XDG_DATA_HOME or XDG_CONFIG_HOME) when it is an absolute path, else `home` followed by
// `underHome` (".local/share", ".config"); then `application` below it. A relative path in
// either variable is no path at all by those rules: a relative XDG value is ignored, and a
// relative (or empty) HOME leaves no folder, so that nothing of the user's ever lands in
// whatever folder the program was started from.
UserFolder xdgUserFolder(const QString& xdgValue, const QString& home, QStringView underHome,
                         const QString& application);

// The user's data folder (the history, the calibration records, unsaved edits) and
// configuration folder (the settings files of an installed program) of the running program, from
// the environment as above. On Windows, the system's own places for them (the local AppData).
UserFolder userDataFolder();
UserFolder userConfigFolder();

}  // namespace zq::storage
