// SPDX-License-Identifier: GPL-3.0-or-later
// Where the settings file lives, as a rule of what is known about the program's folder; the
// Windows rule is a pure function too, so that it is checked on every system.
#include "link/settings_file.h"

#include <gtest/gtest.h>

using namespace zq::link;

TEST(SettingsPlace, ProgramFolderOnlyForAWritableCopyThatIsNotInstalled) {
    struct Case {
        bool installed;
        bool writable;
        SettingsPlace place;
    };
    const Case cases[] = {
        {false, true, SettingsPlace::ProgramFolder},  // a copy unpacked from the zip, a build
        {false, false, SettingsPlace::UserFolder},    // a copy on a read-only share or disk
        {true, true, SettingsPlace::UserFolder},      // installed, by a user who could write there
        {true, false, SettingsPlace::UserFolder},     // installed under Program Files
    };
    for (const Case& c : cases)
        EXPECT_EQ(settingsPlaceFor(c.installed, c.writable), c.place)
            << c.installed << ' ' << c.writable;
}

TEST(SettingsPlace, AWindowsProgramIsInstalledByItsMarkerOrUnderProgramFiles) {
    const QStringList programFiles{"C:\\Program Files", "C:\\Program Files (x86)", ""};
    struct Case {
        const char* folder;
        bool marker;
        bool installed;
    };
    const Case cases[] = {
        {"C:/Program Files/zq572", false, true},  // as applicationDirPath() gives it
        {"C:\\Program Files\\zq572", false, true},
        {"c:/program files/ZQ572", false, true},  // Windows ignores case
        {"C:/Program Files (x86)/zq572", false, true},
        {"C:/Program Files/Dealer tools/zq572", false, true},
        {"C:/Program Files", false, true},
        {"C:/Program Files2/zq572", false, false},  // a folder that only begins alike
        {"C:/Program Files (x86)2/zq572", false, false},
        {"C:/Users/tech/Desktop/zq572-0.1", false, false},  // the zip unpacked
        {"D:/zq572", false, false},
        {"C:/Users/tech/AppData/Local/Programs/zq572", true, true},  // installed for one user
        {"D:/zq572", true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isInstalledWindowsProgram(c.folder, c.marker, programFiles), c.installed)
            << c.folder << ' ' << c.marker;
    // Without the variables (an unusual environment) only the marker counts.
    EXPECT_FALSE(isInstalledWindowsProgram("C:/Program Files/zq572", false, {}));
    EXPECT_FALSE(isInstalledWindowsProgram("C:/Program Files/zq572", false, {"", ""}));
}
