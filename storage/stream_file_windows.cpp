// SPDX-License-Identifier: GPL-3.0-or-later
// A stream file on Windows, with the same refusals as on Linux.
#include "storage/stream_file.h"
#include "storage/windows_file.h"

#include <algorithm>

namespace zq::storage {

// calls_ is kept only to match the Linux class; nothing here uses it.
StreamFile::StreamFile(const SystemCalls* calls) : calls_(calls) {}

StreamFile::~StreamFile() {
    finish();
}

FileResult StreamFile::create(const QString& path) {
    // Closes any file still open; its result is dropped, as result_ starts over.
    finish();
    path_ = path;
    result_ = {};
    // An empty path is Missing without any open.
    if (path.isEmpty()) return result_ = FileResult(FileProblem::Missing, path);
    const std::wstring name = windows::nativePath(path);
    // A link is opened as itself and never followed: it is refused below.
    const HANDLE file =
        CreateFileW(name.c_str(), GENERIC_WRITE | FILE_READ_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                    OPEN_ALWAYS, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return result_ = FileResult::fromSystemError(static_cast<int>(GetLastError()), path);
    // OPEN_ALWAYS creates the file or opens what is there without emptying it, so it is looked at
    // first and SetEndOfFile, at position zero, empties it only once every check has passed.
    windows::HandleInfo info;
    FileResult refused;
    if (!windows::describe(file, info))
        refused = FileResult::fromSystemError(static_cast<int>(GetLastError()), path);
    else if (!info.disk)
        refused = FileResult(FileProblem::NotRegularFile, path);
    else if (info.link)
        refused = FileResult(FileProblem::SymbolicLink, path);
    else if (info.attributes & FILE_ATTRIBUTE_DIRECTORY)
        refused = FileResult(FileProblem::Folder, path);
    else if (!SetEndOfFile(file))
        refused = FileResult::fromSystemError(static_cast<int>(GetLastError()), path);
    // On any refusal handle_ stays null, so every write is refused.
    if (!refused.ok()) {
        CloseHandle(file);
        return result_ = refused;
    }
    handle_ = file;
    owned_ = true;
    // Unbuffered, so each write reaches writeData at once.
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    return {};
}

FileResult StreamFile::useStandardOutput() {
    finish();
    path_ = QStringLiteral("-");
    result_ = {};
    // When the process has no standard output this handle is null or invalid; writeData refuses
    // both, and finish never closes it since owned_ is false.
    handle_ = GetStdHandle(STD_OUTPUT_HANDLE);
    owned_ = false;
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    return {};
}

qint64 StreamFile::readData(char*, qint64) {
    return -1;
}

qint64 StreamFile::writeData(const char* data, qint64 size) {
    // Once a failure is kept, every later write returns -1.
    if (handle_ == nullptr || handle_ == INVALID_HANDLE_VALUE || !result_.ok()) return -1;
    qint64 left = size;
    while (left > 0) {
        DWORD written = 0;
        // WriteFile takes a DWORD count; chunks of at most 1 GiB keep the cast from cutting a
        // larger size.
        const DWORD chunk = static_cast<DWORD>(std::min<qint64>(left, 1 << 30));
        if (!WriteFile(static_cast<HANDLE>(handle_), data, chunk, &written, nullptr)) {
            fail(FileResult::fromSystemError(static_cast<int>(GetLastError()), path_));
            return -1;
        }
        // Nothing written and no error would loop for ever, so it counts as InputOutput.
        if (written == 0) {
            fail(FileResult(FileProblem::InputOutput, path_));
            return -1;
        }
        data += written;
        left -= written;
    }
    return size;
}

void StreamFile::fail(const FileResult& why) {
    // Only the first failure is kept.
    if (result_.ok()) result_ = why;
}

// Routed through finish, so a close called through QIODevice closes the handle too.
void StreamFile::close() {
    finish();
}

FileResult StreamFile::finish() {
    if (handle_ != nullptr) {
        const HANDLE handle = static_cast<HANDLE>(handle_);
        // Cleared before closing, so a second finish, as from the destructor, does nothing.
        handle_ = nullptr;
        if (owned_ && handle != INVALID_HANDLE_VALUE && !CloseHandle(handle))
            fail(FileResult::fromSystemError(static_cast<int>(GetLastError()), path_));
        owned_ = false;
    }
    if (isOpen()) QIODevice::close();
    return result_;
}

}  // namespace zq::storage
