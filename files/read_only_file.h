// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/file_result.h"
#include "storage/whole_file.h"

#include <QByteArray>
#include <QString>

namespace zq::files {

enum class WriteOutcome { Written, TargetReadOnly, Failed };

// True when `path` names something other than a regular file (a folder, a device), or a file
// that has no write permission bit set for anyone or that this process may not write. The
// permission bits are checked as well as access, because a process running as root may write
// anything, and the mark must still hold.
bool isReadOnlyTarget(const QString& path);

// Writes the whole file next to its target and moves it into place only once complete and on
// the disk, already without write permission bits (the read-only mark). A read-only target is
// left alone, and on any failure (a full disk included) an earlier file keeps its content.
// `why`, when given, receives what failed. The file is written through `calls`, the system's own
// when none.
WriteOutcome writeReadOnlyFile(const QString& path, const QByteArray& bytes,
                               storage::FileResult* why = nullptr,
                               const storage::SystemCalls* calls = nullptr);

// For a command told to change that very file: as writeReadOnlyFile, but a regular file marked
// read-only is replaced too, and the new one is marked again. A failed write leaves the earlier
// file with its content and its mark; anything but a regular file is left alone.
WriteOutcome replaceReadOnlyFile(const QString& path, const QByteArray& bytes,
                                 storage::FileResult* why = nullptr,
                                 const storage::SystemCalls* calls = nullptr);

}  // namespace zq::files
