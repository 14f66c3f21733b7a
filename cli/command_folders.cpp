// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_folders.h"

#include <QStandardPaths>

namespace zq::cli {

link::SettingsFolders settingsFoldersOf(const QString& settingsFolder) {
    if (settingsFolder.isEmpty()) return link::SettingsFolders::standard();
    return {settingsFolder, settingsFolder};
}

QString dataFolderOf(const CommandContext& context) {
    if (!context.dataFolder.isEmpty()) return context.dataFolder;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

}  // namespace zq::cli
