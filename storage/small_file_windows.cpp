// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a small file on Windows, with the same refusals as on Linux.
#include "storage/file_limits.h"
#include "storage/small_file.h"
#include "storage/windows_file.h"

#include <algorithm>

namespace zq::storage {

using windows::Handle;

SmallFile readSmallFile(const QString& path, qint64 limit, Links links, const SystemCalls*) {
    if (path.isEmpty()) return {{}, FileResult(FileProblem::Missing, path)};
    const std::wstring name = windows::nativePath(path);
    // Backup semantics open a folder too, so that it is told apart from a missing file; with
    // links refused, a link is opened as itself and never followed.
    DWORD flags = FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_SEQUENTIAL_SCAN;
    if (links == Links::Refuse) flags |= FILE_FLAG_OPEN_REPARSE_POINT;
    const Handle file(CreateFileW(name.c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, flags, nullptr));
    if (!file.valid()) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return {{}, FileResult(FileProblem::Missing, path, static_cast<int>(error))};
        return {{}, FileResult::fromSystemError(static_cast<int>(error), path)};
    }
    windows::HandleInfo info;
    if (!windows::describe(file.get(), info))
        return {{}, FileResult::fromSystemError(static_cast<int>(GetLastError()), path)};
    if (!info.disk) return {{}, FileResult(FileProblem::NotRegularFile, path)};
    if (info.link && links == Links::Refuse)
        return {{}, FileResult(FileProblem::SymbolicLink, path)};
    if (info.attributes & FILE_ATTRIBUTE_DIRECTORY)
        return {{}, FileResult(FileProblem::Folder, path)};
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size))
        return {{}, FileResult::fromSystemError(static_cast<int>(GetLastError()), path)};
    if (size.QuadPart > limit) return {{}, FileResult(FileProblem::TooLarge, path)};

    // The size may change while the file is read: the limit is kept by what is read, not by
    // what the size said.
    QByteArray bytes(static_cast<qsizetype>(std::min<qint64>(size.QuadPart, limit) + 1), '\0');
    qint64 total = 0;
    for (;;) {
        if (total == bytes.size()) {
            if (total > limit) return {{}, FileResult(FileProblem::TooLarge, path)};
            bytes.resize(static_cast<qsizetype>(std::min<qint64>(total * 2, limit + 1)));
        }
        DWORD got = 0;
        const auto wanted = static_cast<DWORD>(bytes.size() - total);
        if (!ReadFile(file.get(), bytes.data() + total, wanted, &got, nullptr))
            return {{}, FileResult::fromSystemError(static_cast<int>(GetLastError()), path)};
        if (got == 0) break;
        total += got;
    }
    if (total > limit) return {{}, FileResult(FileProblem::TooLarge, path)};
    bytes.resize(static_cast<qsizetype>(total));
    // Files on Windows have no POSIX owner: what guards them is the folder they are in.
    return {bytes, {}, true};
}

// A file here is private by the user's own folder: nobody else's can stand in for it.
SmallFile readSettingsFile(const QString& path, const SystemCalls*) {
    return readSmallFile(path, kSettingsSizeLimit, Links::Refuse);
}

}  // namespace zq::storage
