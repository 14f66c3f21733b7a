// SPDX-License-Identifier: GPL-3.0-or-later
// Whole files and small files with Windows' own calls: the same guarantees as on Linux (the old
// file untouched and no temporary file left on any failure, nothing written through a link
// unless asked, new names never taken twice), and the system's errors in the user's terms.
#include "storage/small_file.h"
#include "storage/whole_file.h"
#include "tests/support/temp_folder.h"

#include <QDir>
#include <QFileInfo>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <aclapi.h>

#include <sddl.h>

#include <gtest/gtest.h>

#include <vector>

namespace zq::storage {
namespace {

using test_support::readAll;
using test_support::TempFolder;
using test_support::writeAll;

std::wstring native(const QString& path) {
    return QDir::toNativeSeparators(path).toStdWString();
}

DWORD attributesOf(const QString& path) {
    return GetFileAttributesW(native(path).c_str());
}

bool markedReadOnly(const QString& path) {
    const DWORD attributes = attributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

// A symbolic link, as the system shows it: false where only an administrator may make one, and
// under Wine 8, which says it made the link but shows none (nor a Unix link as a link).
bool makeLink(const QString& target, const QString& link) {
    if (!CreateSymbolicLinkW(native(link).c_str(), native(target).c_str(),
                             SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE))
        return false;
    const DWORD attributes = attributesOf(link);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

TEST(StorageWindows, ReplacesAndKeepsTheReadOnlyMark) {
    TempFolder folder;
    const QString path = folder.file("a.conf");
    ASSERT_TRUE(writeAll(path, "old, longer than the new"));
    EXPECT_TRUE(replaceFile(path, "new").ok());
    EXPECT_EQ(readAll(path), QByteArray("new"));
    EXPECT_FALSE(markedReadOnly(path));

    const QString marked = folder.file("a.zml");
    EXPECT_TRUE(replaceFile(marked, "first", {.readOnlyMark = true}).ok());
    EXPECT_TRUE(markedReadOnly(marked));
    // The mark is the file's own: replacing it as a whole needs no lifting of it, and a file
    // marked by the user stays marked.
    EXPECT_TRUE(replaceFile(marked, "second", {.readOnlyMark = true}).ok());
    EXPECT_EQ(readAll(marked), QByteArray("second"));
    EXPECT_TRUE(markedReadOnly(marked));
    EXPECT_TRUE(replaceFile(marked, "third").ok());
    EXPECT_EQ(readAll(marked), QByteArray("third"));
    EXPECT_TRUE(markedReadOnly(marked));

    EXPECT_TRUE(createNewFile(folder.file("new.zml"), "made", {.readOnlyMark = true}).ok());
    EXPECT_TRUE(markedReadOnly(folder.file("new.zml")));
    EXPECT_EQ(folder.entries(), (QStringList{"a.conf", "a.zml", "new.zml"}));
    for (const QString& name : folder.entries())
        SetFileAttributesW(native(folder.file(name)).c_str(), FILE_ATTRIBUTE_NORMAL);
}

// The access list of a file: whether it inherits from its folder, and the accounts it lets in.
struct Access {
    bool inherits = true;
    std::vector<QString> allowed;  // the accounts' security identifiers, as text
};

Access accessOf(const QString& path) {
    Access access;
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    std::wstring name = native(path);
    EXPECT_EQ(GetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                                    nullptr, &dacl, nullptr, &descriptor),
              DWORD{ERROR_SUCCESS});
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    GetSecurityDescriptorControl(descriptor, &control, &revision);
    access.inherits = (control & SE_DACL_PROTECTED) == 0;
    for (DWORD i = 0; dacl != nullptr && i < dacl->AceCount; ++i) {
        void* ace = nullptr;
        if (!GetAce(dacl, i, &ace)) continue;
        if (static_cast<ACE_HEADER*>(ace)->AceType != ACCESS_ALLOWED_ACE_TYPE) continue;
        wchar_t* text = nullptr;
        ConvertSidToStringSidW(&static_cast<ACCESS_ALLOWED_ACE*>(ace)->SidStart, &text);
        access.allowed.push_back(QString::fromWCharArray(text));
        LocalFree(text);
    }
    LocalFree(descriptor);
    return access;
}

QString thisUser() {
    HANDLE token = nullptr;
    EXPECT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token));
    char buffer[256];
    DWORD size = 0;
    EXPECT_TRUE(GetTokenInformation(token, TokenUser, buffer, sizeof buffer, &size));
    CloseHandle(token);
    wchar_t* text = nullptr;
    ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer)->User.Sid, &text);
    const QString user = QString::fromWCharArray(text);
    LocalFree(text);
    return user;
}

// Wine keeps no access list of a file on a Unix file system (it makes one up from the mode bits).
bool underWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// A secret lets this user alone at it from the moment it exists, whatever its folder or the
// file it replaces allowed; other files keep what their folder gives them.
TEST(StorageWindows, SecretsAreForThisUserAlone) {
    if (underWine()) GTEST_SKIP() << "Wine keeps no access lists of files";
    TempFolder folder;
    const QString secret = folder.file("login");
    ASSERT_TRUE(writeAll(secret, "old"));
    EXPECT_TRUE(accessOf(secret).inherits);
    EXPECT_TRUE(replaceFile(secret, "hash", {.secret = true}).ok());
    EXPECT_EQ(readAll(secret), QByteArray("hash"));
    EXPECT_FALSE(accessOf(secret).inherits);
    EXPECT_EQ(accessOf(secret).allowed, std::vector<QString>{thisUser()});
    EXPECT_TRUE(createNewFile(folder.file("new-login"), "hash", {.secret = true}).ok());
    EXPECT_FALSE(accessOf(folder.file("new-login")).inherits);
    EXPECT_EQ(accessOf(folder.file("new-login")).allowed, std::vector<QString>{thisUser()});

    EXPECT_TRUE(replaceFile(folder.file("plain"), "x").ok());
    EXPECT_TRUE(accessOf(folder.file("plain")).inherits);
}

// A file another program holds open without letting it be replaced: the move fails, the old
// file is as it was and the temporary file is gone; a marked file has its mark back.
TEST(StorageWindows, AFailedMoveLeavesTheOldFileAndNoTemporaryFile) {
    TempFolder folder;
    for (const bool marked : {false, true}) {
        SCOPED_TRACE(marked ? "marked read-only" : "plain");
        const QString path = folder.file("held.conf");
        ASSERT_TRUE(writeAll(path, "old"));
        if (marked) SetFileAttributesW(native(path).c_str(), FILE_ATTRIBUTE_READONLY);
        HANDLE holder = CreateFileW(native(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(holder, INVALID_HANDLE_VALUE);
        const FileResult result = replaceFile(path, "new");
        CloseHandle(holder);
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.path(), path);
        EXPECT_FALSE(result.reason().isEmpty());
        EXPECT_EQ(readAll(path), QByteArray("old"));
        EXPECT_EQ(markedReadOnly(path), marked);
        EXPECT_EQ(folder.entries(), QStringList{"held.conf"});
        SetFileAttributesW(native(path).c_str(), FILE_ATTRIBUTE_NORMAL);
        ASSERT_TRUE(QFile::remove(path));
    }
}

TEST(StorageWindows, RefusalsSayWhyAndLeaveNothingBehind) {
    TempFolder folder;
    ASSERT_TRUE(writeAll(folder.file("a file"), "x"));
    ASSERT_TRUE(writeAll(folder.file("kept"), "kept"));
    struct Case {
        QString path;
        FileProblem problem;
    };
    const Case cases[] = {
        {folder.file("missing/a.conf"), FileProblem::FolderMissing},
        {folder.file("a file/a.conf"), FileProblem::FolderMissing},
        {folder.path(), FileProblem::Folder},
        {"NUL", FileProblem::NotRegularFile},
        {"", FileProblem::Missing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const FileResult result = replaceFile(c.path, "new");
        EXPECT_EQ(result.problem(), c.problem);
        EXPECT_EQ(result.path(), c.path);
        EXPECT_FALSE(result.reason().isEmpty());
    }
    EXPECT_EQ(createNewFile(folder.file("kept"), "new").problem(), FileProblem::Exists);
    EXPECT_EQ(createNewFile(folder.path(), "new").problem(), FileProblem::Exists);
    EXPECT_EQ(readAll(folder.file("kept")), QByteArray("kept"));
    EXPECT_EQ(folder.entries(), (QStringList{"a file", "kept"}));
}

TEST(StorageWindows, LinksAreRefusedUnlessFollowed) {
    TempFolder folder;
    ASSERT_TRUE(writeAll(folder.file("target"), "target's own"));
    if (!makeLink(folder.file("target"), folder.file("link")))
        GTEST_SKIP() << "this system makes no symbolic link a program can see";
    ASSERT_TRUE(makeLink(folder.file("nowhere"), folder.file("dangling")));

    EXPECT_EQ(replaceFile(folder.file("link"), "x").problem(), FileProblem::SymbolicLink);
    EXPECT_EQ(replaceFile(folder.file("dangling"), "x").problem(), FileProblem::SymbolicLink);
    EXPECT_EQ(createNewFile(folder.file("dangling"), "x").problem(), FileProblem::Exists);
    EXPECT_EQ(createNewFile(folder.file("link"), "x").problem(), FileProblem::Exists);
    EXPECT_EQ(readSmallFile(folder.file("link"), 100, Links::Refuse).result.problem(),
              FileProblem::SymbolicLink);
    EXPECT_EQ(readSmallFile(folder.file("link"), 100, Links::Follow).bytes,
              QByteArray("target's own"));
    EXPECT_FALSE(QFileInfo::exists(folder.file("nowhere")));

    // A document the user linked to: its target is replaced and the link stays.
    EXPECT_TRUE(replaceFile(folder.file("link"), "new", {.links = Links::Follow}).ok());
    EXPECT_EQ(readAll(folder.file("target")), QByteArray("new"));
    EXPECT_TRUE(QFileInfo(folder.file("link")).isSymLink());
    EXPECT_EQ(folder.entries(), (QStringList{"dangling", "link", "target"}));
}

TEST(StorageWindows, MakesFoldersAndSaysWhichCannotBeMade) {
    TempFolder folder;
    EXPECT_TRUE(makeFolder(folder.file("a/b/c")).ok());
    EXPECT_TRUE(QFileInfo(folder.file("a/b/c")).isDir());
    EXPECT_TRUE(makeFolder(folder.file("a/b/c")).ok());
    ASSERT_TRUE(writeAll(folder.file("plain"), "x"));
    const FileResult blocked = makeFolder(folder.file("plain/sub"));
    EXPECT_EQ(blocked.problem(), FileProblem::FolderMissing);
    EXPECT_EQ(blocked.path(), folder.file("plain"));
}

TEST(StorageWindows, SmallFilesReadUpToTheLimit) {
    TempFolder folder;
    ASSERT_TRUE(writeAll(folder.file("ten"), "0123456789"));
    EXPECT_EQ(readSmallFile(folder.file("ten"), 10).bytes, QByteArray("0123456789"));
    EXPECT_TRUE(readSmallFile(folder.file("ten"), 10).privateToUser);
    EXPECT_EQ(readSmallFile(folder.file("ten"), 9).result.problem(), FileProblem::TooLarge);
    ASSERT_TRUE(writeAll(folder.file("empty"), {}));
    const SmallFile empty = readSmallFile(folder.file("empty"), 10);
    EXPECT_TRUE(empty.result.ok());
    EXPECT_TRUE(empty.bytes.isEmpty());
    EXPECT_EQ(readSmallFile(folder.file("none"), 10).result.problem(), FileProblem::Missing);
    EXPECT_EQ(readSmallFile(folder.file("no/none"), 10).result.problem(), FileProblem::Missing);
    EXPECT_EQ(readSmallFile(folder.path(), 10).result.problem(), FileProblem::Folder);
    EXPECT_EQ(readSmallFile("NUL", 10).result.problem(), FileProblem::NotRegularFile);
}

TEST(StorageWindows, SystemErrorsInTheUsersTerms) {
    struct Case {
        DWORD error;
        FileProblem problem;
    };
    const Case cases[] = {
        {ERROR_DISK_FULL, FileProblem::DiskFull},
        {ERROR_HANDLE_DISK_FULL, FileProblem::DiskFull},
        {1295, FileProblem::DiskFull},  // the user's disk quota
        {ERROR_ACCESS_DENIED, FileProblem::NotPermitted},
        {ERROR_PATH_NOT_FOUND, FileProblem::FolderMissing},
        {ERROR_WRITE_PROTECT, FileProblem::ReadOnlyDisk},
        {ERROR_FILE_EXISTS, FileProblem::Exists},
        {ERROR_ALREADY_EXISTS, FileProblem::Exists},
        {ERROR_CRC, FileProblem::InputOutput},
        {ERROR_SHARING_VIOLATION, FileProblem::Other},
    };
    for (const Case& c : cases) {
        const FileResult result = FileResult::fromSystemError(static_cast<int>(c.error), "x");
        EXPECT_EQ(result.problem(), c.problem) << c.error;
        EXPECT_FALSE(result.reason().isEmpty()) << c.error;
    }
    // What the list does not name is said in the system's own words.
    EXPECT_NE(FileResult::fromSystemError(ERROR_SHARING_VIOLATION, "x").reason(),
              QStringLiteral("unknown error"));
}

}  // namespace
}  // namespace zq::storage
