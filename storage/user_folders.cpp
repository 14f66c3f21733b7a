// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/user_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace zq::storage {

namespace {

// The context matches that of QT_TRANSLATE_NOOP, so the marked strings are found in the
// translations.
QString translated(const char* source) {
    return QCoreApplication::translate("zq572", source);
}

#ifndef Q_OS_WIN
// The application's part of a folder, as the system's standard places add it.
QString applicationPart() {
    const QString organization = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    // With organization "O" and application "A" the part is "O/A"; with only one set, that one
    // alone; with neither, empty, and xdgUserFolder then returns its base alone.
    if (organization.isEmpty()) return application;
    return application.isEmpty() ? organization : organization + u'/' + application;
}
#endif

}  // namespace

UserFolder xdgUserFolder(const QString& xdgValue, const QString& home, QStringView underHome,
                         const QString& application) {
    QString base;
    // A relative XDG value falls through to HOME, as if it were unset.
    if (!xdgValue.isEmpty() && QDir::isAbsolutePath(xdgValue)) {
        base = xdgValue;
    } else if (home.isEmpty()) {
        return {{},
                translated(QT_TRANSLATE_NOOP("zq572", "没有用户文件夹：环境变量 HOME 没有设置"))};
    } else if (!QDir::isAbsolutePath(home)) {
        return {{},
                translated(
                    QT_TRANSLATE_NOOP("zq572", "没有用户文件夹：环境变量 HOME（“%1”）不是绝对路径"))
                    .arg(home)};
    } else {
        base = QDir(home).filePath(underHome.toString());
    }
    // A value such as "/x//y/" becomes "/x/y".
    base = QDir::cleanPath(base);
    return {application.isEmpty() ? base : QDir(base).filePath(application), {}};
}

#ifdef Q_OS_WIN
UserFolder userDataFolder() {
    // Qt chooses these places; an empty path here comes with no problem text.
    return {QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), {}};
}

UserFolder userConfigFolder() {
    return {QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation), {}};
}
#else
UserFolder userDataFolder() {
    // The path is ".local/share" below HOME when XDG_DATA_HOME is not absolute.
    return xdgUserFolder(qEnvironmentVariable("XDG_DATA_HOME"), qEnvironmentVariable("HOME"),
                         u".local/share", applicationPart());
}

UserFolder userConfigFolder() {
    // The path is ".config" below HOME when XDG_CONFIG_HOME is not absolute.
    return xdgUserFolder(qEnvironmentVariable("XDG_CONFIG_HOME"), qEnvironmentVariable("HOME"),
                         u".config", applicationPart());
}
#endif

}  // namespace zq::storage
