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
    // The file belongs to another user, and the group or others may change it: anyone could have
    // put what it holds there. Never true where files have no POSIX owner.
    bool sharedByOthers = false;
};

// Reads a whole regular file of at most `limit` bytes. It is opened without blocking, so a pipe
// or a device never holds the program up, and anything but a regular file is refused (Folder,
// NotRegularFile), as is a file larger than `limit` (TooLarge). Nothing there gives Missing.
// Linux reads through `calls` (the system's own when none); Windows through its own.
SmallFile readSmallFile(const QString& path, qint64 limit, Links links = Links::Follow,
                        const SystemCalls* calls = nullptr);

// A settings file of the programs (Zemlo.dat, ports.conf, zq572.conf): read as readSmallFile
// reads it with storage::kSettingsSizeLimit and without following a link at the path, and
// refused (Untrusted) when it belongs to another user and the group or others may change it, so
// that nobody else can choose the device the radio is written through. A file of another user's
// that only its owner may change is read (the user who installed the program for everyone).
SmallFile readSettingsFile(const QString& path, const SystemCalls* calls = nullptr);

}  // namespace zq::storage
