// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "command_context.h"

#include "link/settings_file.h"

#include <QString>

namespace zq::cli {

// Where the settings files live: `settingsFolder` when a test or a caller gives one, else the
// program's folders as the window uses them.
link::SettingsFolders settingsFoldersOf(const QString& settingsFolder);

// The user's data folder of a command: the context's, else the user's own (none when the
// environment gives none: HOME not an absolute path).
QString dataFolderOf(const CommandContext& context);
// Why dataFolderOf() is empty, in the user's language; empty when there is a folder.
QString dataFolderProblemOf(const CommandContext& context);

}  // namespace zq::cli
