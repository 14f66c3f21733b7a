// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/windows_file.h"

#include <QDir>
#include <QFileInfo>

namespace zq::storage::windows {

std::wstring nativePath(const QString& path) {
    QString native = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    // The prefix turns off the system's own parsing of the name; MAX_PATH counts the final NUL
    // and a temporary name's suffix is added to this length.
    if (native.size() >= MAX_PATH - 20 && !native.startsWith(QLatin1String("\\\\?\\"))) {
        if (native.startsWith(QLatin1String("\\\\")))
            native = QLatin1String("\\\\?\\UNC\\") + native.mid(2);
        else
            native = QLatin1String("\\\\?\\") + native;
    }
    return native.toStdWString();
}

bool describe(HANDLE handle, HandleInfo& info) {
    info = {};
    info.disk = GetFileType(handle) == FILE_TYPE_DISK;
    // A device, a pipe or a console is no file: nothing more to know.
    if (!info.disk) return true;
    FILE_ATTRIBUTE_TAG_INFO tag{};
    if (GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &tag, sizeof tag)) {
        info.attributes = tag.FileAttributes;
        info.link = (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
                    (tag.ReparseTag == IO_REPARSE_TAG_SYMLINK ||
                     tag.ReparseTag == IO_REPARSE_TAG_MOUNT_POINT);
        return true;
    }
    // A file system that keeps no reparse tags: any reparse point counts as a link.
    BY_HANDLE_FILE_INFORMATION plain{};
    if (!GetFileInformationByHandle(handle, &plain)) return false;
    info.attributes = plain.dwFileAttributes;
    info.link = (plain.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    return true;
}

HANDLE openToLookAt(const std::wstring& path, bool ofLink) {
    // Backup semantics let a folder be opened too; no access is asked for but the attributes.
    DWORD flags = FILE_FLAG_BACKUP_SEMANTICS;
    if (ofLink) flags |= FILE_FLAG_OPEN_REPARSE_POINT;
    return CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, flags, nullptr);
}

}  // namespace zq::storage::windows
