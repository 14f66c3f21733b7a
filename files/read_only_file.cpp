#include "read_only_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace zq::files {

namespace {

// The mode's write bits. Qt reports WriteUser from access(), which root is always granted, so
// it says nothing about the mark; but on setting, Qt turns WriteUser into the owner's bit, so it
// must be cleared too.
constexpr QFileDevice::Permissions kModeWriteBits =
    QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
constexpr QFileDevice::Permissions kAllWriteBits = kModeWriteBits | QFileDevice::WriteUser;

}  // namespace

bool isReadOnlyTarget(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return false;
    // A folder, a device or a pipe is never replaced by a configuration file.
    if (!info.isFile()) return true;
    return !info.isWritable() || (info.permissions() & kModeWriteBits) == 0;
}

WriteOutcome writeReadOnlyFile(const QString& path, const QByteArray& bytes) {
    if (isReadOnlyTarget(path)) return WriteOutcome::TargetReadOnly;
    QSaveFile file(path);
    // Writing straight into the target would truncate it before the new content is complete.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) return WriteOutcome::Failed;
    // An unfinished QSaveFile removes its temporary file and leaves the target alone.
    if (file.write(bytes) != bytes.size()) return WriteOutcome::Failed;
    if (!file.commit()) return WriteOutcome::Failed;
    QFile::setPermissions(path, QFile::permissions(path) & ~kAllWriteBits);
    return WriteOutcome::Written;
}

WriteOutcome replaceReadOnlyFile(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    if (!info.exists()) return writeReadOnlyFile(path, bytes);
    if (!info.isFile()) return WriteOutcome::TargetReadOnly;
    const QFileDevice::Permissions marked = QFile::permissions(path);
    QFile::setPermissions(path, marked | QFileDevice::WriteOwner);
    const WriteOutcome outcome = writeReadOnlyFile(path, bytes);
    if (outcome != WriteOutcome::Written) QFile::setPermissions(path, marked);
    return outcome;
}

}  // namespace zq::files
