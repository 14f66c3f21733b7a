// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace zq::storage {
class SystemCalls;
}

namespace zq::link {

// Where the settings file may live: the program's folder, as the program has always kept it,
// and a per-user folder for installations whose program folder cannot be written.
struct SettingsFolders {
    QString program;
    QString fallback;

    // The running program's folder and the user's configuration folder of this application
    // (storage::userConfigFolder: none when HOME is no absolute path); for an installed program,
    // the user's folder alone. On Windows the user's folder is in the local
    // AppData: the port numbers it keeps belong to this computer, not to a roaming profile.
    static SettingsFolders standard();
};

// Where the settings file lives.
enum class SettingsPlace { ProgramFolder, UserFolder };

// Beside the program, as the program has always kept it, when its folder can be written there (a
// copy unpacked from the zip, a build); in the user's folder when it cannot, and always for an
// installed program, whose folder every user and every other program shares (even for a user who
// could write to it).
SettingsPlace settingsPlaceFor(bool installed, bool programFolderWritable);

// The file the Windows installer puts beside the program.
inline constexpr QStringView kInstalledMarkerName = u"installed.txt";

// Whether a Windows program in `programFolder` is installed: the installer's marker beside it
// (`markerBeside`; an installation for one user lands outside Program Files), or a folder in one
// of `programFilesFolders` (%ProgramFiles%, %ProgramFiles(x86)%, %ProgramW6432%; empty ones are
// skipped), compared as Windows compares paths: without regard to case or to the kind of slash.
bool isInstalledWindowsProgram(const QString& programFolder, bool markerBeside,
                               const QStringList& programFilesFolders);

inline constexpr QStringView kSettingsFileName = u"Zemlo.dat";

// Told when neither folder can hold the settings.
inline const QString kSettingsFolderUnusableText =
    QStringLiteral(QT_TRANSLATE_NOOP("zq572", "设置文件夹无法使用"));

// The settings file "Zemlo.dat": PortNumber as a 2-byte little-endian signed integer at offset 0;
// nothing else in the file is changed. Each read or write reads the file (creating it empty when
// missing); a write replaces it as a whole in one step, so a failed write leaves the earlier
// file. The file in the program's folder is used when it can be read and written there,
// otherwise the one in the fallback folder; never one in the working folder. The file is never
// read or written through a symbolic link, nor when it is a pipe, a device or larger than
// storage::kSettingsSizeLimit, nor when it belongs to another user and others may change it
// (storage::readSettingsFile): such a folder counts as one that cannot be used.
class SettingsFile {
  public:
    // The file is read through `calls` (the system's own when none), which must outlive it.
    explicit SettingsFile(SettingsFolders folders, const storage::SystemCalls* calls = nullptr);

    // The stored value, or nothing when the file holds fewer than two bytes or no file can be
    // opened in either folder.
    std::optional<std::int16_t> readPortNumber() const;
    // False when no file could be opened or written.
    bool writePortNumber(std::int16_t value) const;

    // The file the next read or write uses (creating it as those do); empty when neither folder
    // works.
    QString locate() const;
    // A file beside the settings file, such as the port map; empty when neither folder works.
    QString siblingPath(QStringView fileName) const;
    // When neither folder works: kSettingsFolderUnusableText, then each folder's file with why
    // ("PATH: reason"), a line each; else empty.
    QString problem() const;

    const SettingsFolders& folders() const { return folders_; }

  private:
    SettingsFolders folders_;
    const storage::SystemCalls* calls_;
};

}  // namespace zq::link
