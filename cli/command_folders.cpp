// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_folders.h"

#include "storage/user_folders.h"

namespace zq::cli {

// A given folder serves as both members of the pair; an empty one means the program's standard
// folders.
link::SettingsFolders settingsFoldersOf(const QString& settingsFolder) {
    if (settingsFolder.isEmpty()) return link::SettingsFolders::standard();
    return {settingsFolder, settingsFolder};
}

QString dataFolderOf(const CommandContext& context) {
    if (!context.dataFolder.isEmpty()) return context.dataFolder;
    return storage::userDataFolder().path;
}

// When the context gives a folder, no problem is reported, whether or not that folder exists.
QString dataFolderProblemOf(const CommandContext& context) {
    if (!context.dataFolder.isEmpty()) return {};
    return storage::userDataFolder().problem;
}

}  // namespace zq::cli
