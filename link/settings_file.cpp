// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/settings_file.h"

#include "storage/file_limits.h"
#include "storage/small_file.h"
#include "storage/user_folders.h"
#include "storage/whole_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zq::link {

namespace {

// The settings file in `folder` when it can be read and written there (created empty when
// missing), with what it holds; otherwise why not. A folder given as a relative path (or none)
// is never used: the settings never land in whatever folder the program was started from.
struct Place {
    QString path;
    QByteArray bytes;
    storage::FileResult result;
};

Place placeIn(const QString& folder, bool makeFolder, const storage::SystemCalls* calls) {
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        return {{}, {}, storage::FileResult(storage::FileProblem::FolderMissing, folder)};
    const QString path = QDir(folder).filePath(kSettingsFileName.toString());
    if (makeFolder) {
        if (storage::FileResult made = storage::makeFolder(folder); !made.ok())
            return {path, {}, made};
    }
    // Never through a link, never a pipe or a device, never more than the settings can be,
    // never one that anybody may have put there.
    storage::SmallFile file = storage::readSettingsFile(path, calls);
    if (file.result.problem() == storage::FileProblem::Missing) {
        const storage::FileResult made = storage::createNewFile(path, {});
        // Made by someone else a moment ago is as good.
        if (!made.ok() && made.problem() != storage::FileProblem::Exists) return {path, {}, made};
        file = storage::readSettingsFile(path, calls);
    }
    if (!file.result.ok()) return {path, {}, file.result};
    // Writing replaces the file in its folder, so both must be writable.
    if (!QFileInfo(path).isWritable() || !QFileInfo(folder).isWritable())
        return {path, {}, storage::FileResult(storage::FileProblem::NotPermitted, path)};
    return {path, file.bytes, {}};
}

// The program's folder first; the user's folder (made when missing) when that cannot be used. An
// installed program has no program folder for its settings.
std::optional<Place> usablePlace(const SettingsFolders& folders, QStringList* problems,
                                 const storage::SystemCalls* calls) {
    const Place program = placeIn(folders.program, false, calls);
    if (settingsPlaceFor(folders.program.isEmpty(), program.result.ok()) ==
        SettingsPlace::ProgramFolder)
        return program;
    const Place user = placeIn(folders.fallback, true, calls);
    if (user.result.ok()) return user;
    if (problems) {
        for (const Place& place : {program, user})
            if (!place.result.path().isEmpty())
                problems->append(QStringLiteral("%1: %2").arg(
                    QDir::toNativeSeparators(place.result.path()), place.result.reason()));
    }
    return std::nullopt;
}

}  // namespace

SettingsPlace settingsPlaceFor(bool installed, bool programFolderWritable) {
    return !installed && programFolderWritable ? SettingsPlace::ProgramFolder
                                               : SettingsPlace::UserFolder;
}

bool isInstalledWindowsProgram(const QString& programFolder, bool markerBeside,
                               const QStringList& programFilesFolders) {
    if (markerBeside) return true;
    // Backslashes by hand: the rule is checked on Linux too, where they are no separators.
    const auto comparable = [](QString path) {
        QString folder = QDir::cleanPath(path.replace(u'\\', u'/')).toCaseFolded();
        if (!folder.endsWith(u'/')) folder += u'/';
        return folder;
    };
    const QString program = comparable(programFolder);
    for (const QString& programFiles : programFilesFolders)
        if (!programFiles.isEmpty() && program.startsWith(comparable(programFiles))) return true;
    return false;
}

SettingsFolders SettingsFolders::standard() {
    const QString program = QCoreApplication::applicationDirPath();
#ifdef Q_OS_WIN
    const bool installed = isInstalledWindowsProgram(
        program, QFileInfo::exists(QDir(program).filePath(kInstalledMarkerName.toString())),
        {qEnvironmentVariable("ProgramFiles"), qEnvironmentVariable("ProgramFiles(x86)"),
         qEnvironmentVariable("ProgramW6432")});
#else
    // An installed program (its data in ../share/zq572 beside its folder) shares its folder with
    // every user and every other program: its settings live in each user's own folder only,
    // even for a user who could write to /usr/bin.
    const bool installed =
        QFileInfo(QDir(program).filePath(QStringLiteral("../share/zq572"))).isDir();
#endif
    return {installed ? QString() : program, storage::userConfigFolder().path};
}

SettingsFile::SettingsFile(SettingsFolders folders, const storage::SystemCalls* calls)
    : folders_(std::move(folders)), calls_(calls) {}

std::optional<std::int16_t> SettingsFile::readPortNumber() const {
    const std::optional<Place> place = usablePlace(folders_, nullptr, calls_);
    if (!place || place->bytes.size() < 2) return std::nullopt;
    const auto low = static_cast<std::uint8_t>(place->bytes[0]);
    const auto high = static_cast<std::uint8_t>(place->bytes[1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

bool SettingsFile::writePortNumber(std::int16_t value) const {
    const std::optional<Place> place = usablePlace(folders_, nullptr, calls_);
    if (!place) return false;
    // The rest of the file is kept as it was; the whole is replaced in one step, so a failed
    // write (a full disk) leaves the earlier file.
    QByteArray bytes = place->bytes;
    if (bytes.size() < 2) bytes.resize(2);
    const auto bits = static_cast<std::uint16_t>(value);
    bytes[0] = static_cast<char>(bits & 0xFF);
    bytes[1] = static_cast<char>(bits >> 8);
    return storage::replaceFile(place->path, bytes).ok();
}

QString SettingsFile::locate() const {
    const std::optional<Place> place = usablePlace(folders_, nullptr, calls_);
    return place ? QFileInfo(place->path).absoluteFilePath() : QString();
}

QString SettingsFile::siblingPath(QStringView fileName) const {
    const QString settings = locate();
    if (settings.isEmpty()) return {};
    return QDir(QFileInfo(settings).path()).filePath(fileName.toString());
}

QString SettingsFile::problem() const {
    QStringList problems;
    if (usablePlace(folders_, &problems, calls_)) return {};
    // The user's folder that the environment does not give (HOME not an absolute path).
    if (folders_.fallback.isEmpty()) {
        if (const QString why = storage::userConfigFolder().problem; !why.isEmpty())
            problems.append(why);
    }
    problems.prepend(kSettingsFolderUnusableText);
    return problems.join(u'\n');
}

}  // namespace zq::link
