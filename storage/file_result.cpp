// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/file_result.h"

#include <QCoreApplication>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#endif

namespace zq::storage {

namespace {

// In the user's language: a reason is put into other messages (with a path, after a fixed
// text), where a translation of the whole could no longer be found.
QString translated(const char* source) {
    // The context "zq572" matches the one under which reason() marks its texts; with no
    // translation installed Qt returns the source text unchanged.
    return QCoreApplication::translate("zq572", source);
}

}  // namespace

// systemError defaults to 0, which reason() takes as having no system text for FileProblem::Other.
FileResult::FileResult(FileProblem problem, QString path, int systemError)
    : problem_(problem), systemError_(systemError), path_(std::move(path)) {}

#ifdef Q_OS_WIN

// ERROR_DISK_QUOTA_EXCEEDED, which MinGW's headers lack.
constexpr DWORD kDiskQuotaExceeded = 1295;

// Known codes become problems the user can be told about; every other code stays Other, and
// reason() then falls back to the system's text for it.
FileResult FileResult::fromSystemError(int systemError, QString path) {
    FileProblem problem = FileProblem::Other;
    switch (static_cast<DWORD>(systemError)) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        // ERROR_DIRECTORY is treated like a missing path; this mapping never yields Folder.
        case ERROR_DIRECTORY:
            problem = FileProblem::FolderMissing;
            break;
        case ERROR_WRITE_PROTECT:
            problem = FileProblem::ReadOnlyDisk;
            break;
        case ERROR_ACCESS_DENIED:
        case ERROR_PRIVILEGE_NOT_HELD:
            problem = FileProblem::NotPermitted;
            break;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
        case kDiskQuotaExceeded:
            problem = FileProblem::DiskFull;
            break;
        case ERROR_FILE_TOO_LARGE:
            problem = FileProblem::SizeLimit;
            break;
        case ERROR_CANT_RESOLVE_FILENAME:
            problem = FileProblem::SymbolicLink;
            break;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            problem = FileProblem::Exists;
            break;
        case ERROR_CRC:
        case ERROR_IO_DEVICE:
        case ERROR_READ_FAULT:
        case ERROR_WRITE_FAULT:
        case ERROR_SECTOR_NOT_FOUND:
            problem = FileProblem::InputOutput;
            break;
        default:
            // A file in use by another program (ERROR_SHARING_VIOLATION) and the rest: the
            // system's own words say it best.
            break;
    }
    // The code is kept even when mapped, so systemError() still reports it.
    return {problem, std::move(path), systemError};
}

#else

// The same mapping from errno. Missing, ReadOnlyFile, NotRegularFile, TooLarge and Untrusted come
// from neither version, only from the constructor.
FileResult FileResult::fromSystemError(int systemError, QString path) {
    FileProblem problem = FileProblem::Other;
    switch (systemError) {
        case ENOENT:
        case ENOTDIR:
            problem = FileProblem::FolderMissing;
            break;
        case EROFS:
            problem = FileProblem::ReadOnlyDisk;
            break;
        case EACCES:
        case EPERM:
            problem = FileProblem::NotPermitted;
            break;
        case ENOSPC:
#ifdef EDQUOT
        // EDQUOT is guarded because not every system defines it.
        case EDQUOT:
#endif
            problem = FileProblem::DiskFull;
            break;
        case EFBIG:
            problem = FileProblem::SizeLimit;
            break;
        // ELOOP counts as a symbolic link; it is the error open() reports when O_NOFOLLOW meets
        // one.
        case ELOOP:
            problem = FileProblem::SymbolicLink;
            break;
        case EISDIR:
            problem = FileProblem::Folder;
            break;
        case EEXIST:
            problem = FileProblem::Exists;
            break;
        case EIO:
            problem = FileProblem::InputOutput;
            break;
        default:
            break;
    }
    return {problem, std::move(path), systemError};
}

#endif

// Each named problem gets its fixed text through translated(); QT_TRANSLATE_NOOP only marks the
// literal for extraction and leaves it as it is.
QString FileResult::reason() const {
    switch (problem_) {
        case FileProblem::None:
            // Success has no reason, so the text is empty.
            return {};
        case FileProblem::Missing:
            return translated(QT_TRANSLATE_NOOP("zq572", "文件不存在"));
        case FileProblem::FolderMissing:
            return translated(QT_TRANSLATE_NOOP("zq572", "文件夹不存在"));
        case FileProblem::ReadOnlyFile:
            return translated(QT_TRANSLATE_NOOP("zq572", "文件是只读的"));
        case FileProblem::ReadOnlyDisk:
            return translated(QT_TRANSLATE_NOOP("zq572", "磁盘是只读的"));
        case FileProblem::NotPermitted:
            return translated(QT_TRANSLATE_NOOP("zq572", "没有权限"));
        case FileProblem::DiskFull:
            return translated(QT_TRANSLATE_NOOP("zq572", "磁盘已满"));
        case FileProblem::SizeLimit:
            return translated(QT_TRANSLATE_NOOP("zq572", "文件超过系统允许的大小"));
        case FileProblem::SymbolicLink:
            return translated(QT_TRANSLATE_NOOP("zq572", "是符号链接，不会跟随"));
        case FileProblem::Folder:
            return translated(QT_TRANSLATE_NOOP("zq572", "是文件夹"));
        case FileProblem::NotRegularFile:
            return translated(QT_TRANSLATE_NOOP("zq572", "不是普通文件"));
        // TooLarge is the format's limit, while SizeLimit above is the system's.
        case FileProblem::TooLarge:
            return translated(QT_TRANSLATE_NOOP("zq572", "文件太大"));
        case FileProblem::Exists:
            return translated(QT_TRANSLATE_NOOP("zq572", "文件已存在"));
        case FileProblem::InputOutput:
            return translated(QT_TRANSLATE_NOOP("zq572", "读写错误"));
        case FileProblem::Untrusted:
            return translated(
                QT_TRANSLATE_NOOP("zq572", "属于其他用户，且其他人也可以修改，不会使用"));
        case FileProblem::Other:
            // Other leaves the switch, to be described by its system error number.
            break;
    }
    // A result built as Other without a number, such as FileResult(FileProblem::Other, path), says
    // "unknown error", untranslated, rather than describing error 0.
    if (systemError_ == 0) return QStringLiteral("unknown error");
#ifdef Q_OS_WIN
    // qt_error_string gives the system's message for the GetLastError code.
    return qt_error_string(systemError_);
#else
    // strerror's text is in the locale's encoding, hence fromLocal8Bit.
    return QString::fromLocal8Bit(std::strerror(systemError_));
#endif
}

}  // namespace zq::storage
