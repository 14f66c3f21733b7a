// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/file_result.h"

#include <QByteArray>
#include <QString>

namespace zq::storage {

class SystemCalls;

// Whether a symbolic link at the path itself is followed. The folders above it may always be
// links.
enum class Links { Follow, Refuse };

struct SmallFile {
    QByteArray bytes;
    FileResult result;
    // The file belongs to this user and nobody else may change it (no write permission for the
    // group or others). Always true where files have no POSIX owner.
    bool privateToUser = false;
};

// Reads a whole regular file of at most `limit` bytes. It is opened without blocking, so a pipe
// or a device never holds the program up, and anything but a regular file is refused (Folder,
// NotRegularFile), as is a file larger than `limit` (TooLarge). Nothing there gives Missing.
// What the file is and whose is asked through `calls` (see system_calls.h), the system's own
// when none; Windows takes none.
SmallFile readSmallFile(const QString& path, qint64 limit, Links links = Links::Follow,
                        const SystemCalls* calls = nullptr);

}  // namespace zq::storage
