#pragma once

#include <QByteArray>
#include <QString>

namespace zq::files {

enum class WriteOutcome { Written, TargetReadOnly, Failed };

// True when `path` names something other than a regular file (a folder, a device), or a file
// that has no write permission bit set for anyone or that this process may not write. The
// permission bits are checked as well as access, because a process running as root may write
// anything, and the mark must still hold.
bool isReadOnlyTarget(const QString& path);

// Writes the whole file next to its target and moves it into place only once complete, then
// removes every write permission bit (the read-only mark). A read-only target is left alone,
// and on any failure an earlier file keeps its content. Failing to mark the written file is
// not a failure: its content is in place.
WriteOutcome writeReadOnlyFile(const QString& path, const QByteArray& bytes);

// For a command told to change that very file: as writeReadOnlyFile, but a regular file marked
// read-only is replaced too, its mark lifted for the write and set again. A failed write leaves
// the earlier file with its content and its mark; anything but a regular file is left alone.
WriteOutcome replaceReadOnlyFile(const QString& path, const QByteArray& bytes);

}  // namespace zq::files
