// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/file_result.h"
#include "storage/small_file.h"

#include <QByteArray>
#include <QString>

namespace zq::storage {

class SystemCalls;

struct WriteOptions {
    // The written file has no write permission bit (a saved configuration, a history file).
    bool readOnlyMark = false;
    // Readable and writable by its owner alone (0600) from the moment it exists, whatever the
    // file it replaces allowed. On Windows: the file's access list names this user alone and
    // inherits nothing from its folder.
    bool secret = false;
    // Follow: a symbolic link at the path has its target replaced. Refuse: a link there is
    // refused (SymbolicLink) and left as it is.
    Links links = Links::Refuse;
    // The calls the file is written through (see system_calls.h); none: the system's own.
    // Windows writes through its own calls and takes no other.
    const SystemCalls* calls = nullptr;
};

// Replaces the file at `path` as a whole, or creates it. The bytes go into a new temporary file
// in the same folder; every write is checked, the file is flushed to the disk and closed, and
// only then moved into place in one step. On any failure the temporary file is removed and
// whatever was at `path` is untouched. A file that is replaced keeps its permission bits (but
// for `readOnlyMark` and `secret`; on Windows it keeps its read-only mark); a folder, a device or
// a pipe at `path` is refused.
FileResult replaceFile(const QString& path, const QByteArray& bytes,
                       const WriteOptions& options = {});

// As replaceFile, for a file that must be new: anything at `path`, a dangling symbolic link
// included, gives Exists and is left alone. Two callers racing for one name never both win.
FileResult createNewFile(const QString& path, const QByteArray& bytes,
                         const WriteOptions& options = {});

// Gives what is at `from` the name `to` (in the same folder), only where nothing is at `to`
// (Exists otherwise). A symbolic link at `from` is renamed itself; its target is never touched.
FileResult renameToNewName(const QString& from, const QString& to);

// Makes the folder and any missing folder above it; a folder already there is fine.
FileResult makeFolder(const QString& path);

}  // namespace zq::storage
