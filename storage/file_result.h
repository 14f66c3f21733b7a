// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zq::storage {

// What went wrong with a file, in the user's terms.
enum class FileProblem {
    None,
    Missing,         // nothing at the path
    FolderMissing,   // the folder to hold it does not exist
    ReadOnlyFile,    // marked read-only (no write permission bit), or not writable by this user
    ReadOnlyDisk,    // the file system is mounted read-only
    NotPermitted,    // the system refused access
    DiskFull,        // no space left (or the user's quota is used up)
    SizeLimit,       // larger than the system lets this process write
    SymbolicLink,    // a symbolic link where a file must be itself
    Folder,          // a folder where a file is expected
    NotRegularFile,  // a device, a pipe, a socket: never read or replaced as a file
    TooLarge,        // larger than its format can be
    Exists,          // something is already at a path that must be new
    InputOutput,     // the device failed
    Untrusted,       // a settings file another user owns and others may change: not used
    Other,           // anything else: the system's own words
};

// The outcome of a file operation: success, or what failed, with the system's error number and
// the path it concerns. The error number is errno's on Linux and GetLastError's on Windows.
class FileResult {
  public:
    FileResult() = default;
    FileResult(FileProblem problem, QString path, int systemError = 0);
    // From errno (GetLastError on Windows) after a failed call; `path` is the file the call was
    // about.
    static FileResult fromSystemError(int systemError, QString path);

    bool ok() const { return problem_ == FileProblem::None; }
    FileProblem problem() const { return problem_; }
    int systemError() const { return systemError_; }
    const QString& path() const { return path_; }

    // Why, as a short text for the user, already in the user's language (through the installed
    // translation, so that it can go into longer messages), or the system's own words for an
    // error this list does not name. Empty on success.
    QString reason() const;

  private:
    FileProblem problem_ = FileProblem::None;
    int systemError_ = 0;
    QString path_;
};

}  // namespace zq::storage
