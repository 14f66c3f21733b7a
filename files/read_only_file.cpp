// SPDX-License-Identifier: GPL-3.0-or-later
#include "read_only_file.h"

#include "storage/whole_file.h"

#include <QFile>
#include <QFileInfo>

namespace zq::files {

namespace {

// The mode's write bits. Qt reports WriteUser from access(), which root is always granted, so
// it says nothing about the mark.
constexpr QFileDevice::Permissions kModeWriteBits =
    QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;

// A configuration is the user's own document: a link to it is followed, as an editor would.
storage::WriteOptions markedDocument(const storage::SystemCalls* calls) {
    return {.readOnlyMark = true, .links = storage::Links::Follow, .calls = calls};
}

WriteOutcome outcomeOf(const storage::FileResult& result, storage::FileResult* why) {
    if (why) *why = result;
    if (result.ok()) return WriteOutcome::Written;
    switch (result.problem()) {
        case storage::FileProblem::ReadOnlyFile:
        case storage::FileProblem::Folder:
        case storage::FileProblem::NotRegularFile:
            return WriteOutcome::TargetReadOnly;
        default:
            return WriteOutcome::Failed;
    }
}

}  // namespace

bool isReadOnlyTarget(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return false;
    // A folder, a device or a pipe is never replaced by a configuration file.
    if (!info.isFile()) return true;
    return !info.isWritable() || (info.permissions() & kModeWriteBits) == 0;
}

WriteOutcome writeReadOnlyFile(const QString& path, const QByteArray& bytes,
                               storage::FileResult* why, const storage::SystemCalls* calls) {
    const QFileInfo info(path);
    if (info.exists() && info.isDir())
        return outcomeOf(storage::FileResult(storage::FileProblem::Folder, path), why);
    if (info.exists() && !info.isFile())
        return outcomeOf(storage::FileResult(storage::FileProblem::NotRegularFile, path), why);
    if (isReadOnlyTarget(path))
        return outcomeOf(storage::FileResult(storage::FileProblem::ReadOnlyFile, path), why);
    return outcomeOf(storage::replaceFile(path, bytes, markedDocument(calls)), why);
}

WriteOutcome replaceReadOnlyFile(const QString& path, const QByteArray& bytes,
                                 storage::FileResult* why, const storage::SystemCalls* calls) {
    // The mark is the file's own permission bits: replacing the file in one step needs no
    // lifting of it, and a failure leaves the earlier file exactly as it was.
    return outcomeOf(storage::replaceFile(path, bytes, markedDocument(calls)), why);
}

}  // namespace zq::files
