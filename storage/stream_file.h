// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/file_result.h"

#include <QIODevice>
#include <QString>

namespace zq::storage {

class SystemCalls;

// A file written as a stream while something runs, such as the trace of a transfer. It cannot be
// written whole at the end as replaceFile does, since a crash would then lose all of it: it is
// written where it stands, each write at once, and every write is checked. The first failure is
// kept (a full disk, with the file's name) and every write after it refused, so that whatever
// runs meanwhile goes on undisturbed and learns at the end whether the file is complete.
class StreamFile final : public QIODevice {
  public:
    // The file is written through `calls` (see system_calls.h), the system's own when none;
    // Windows takes none.
    explicit StreamFile(const SystemCalls* calls = nullptr);
    ~StreamFile() override;
    StreamFile(const StreamFile&) = delete;
    StreamFile& operator=(const StreamFile&) = delete;

    // Creates the file at `path`, or empties a regular file there. A symbolic link at the path is
    // refused (SymbolicLink) and never followed, so a link's target is never emptied; so is
    // anything but a regular file (a folder, a device such as /dev/full, a pipe).
    FileResult create(const QString& path);
    // The process's standard output, left open at the end.
    FileResult useStandardOutput();

    // Closes the file; what became of everything written: the first write that failed, or the
    // close, or success.
    FileResult finish();
    // The first failure so far; success while every byte went out.
    const FileResult& result() const { return result_; }

    bool isSequential() const override { return true; }
    void close() override;

  protected:
    qint64 readData(char* data, qint64 size) override;
    qint64 writeData(const char* data, qint64 size) override;

  private:
    void fail(const FileResult& why);

    const SystemCalls* calls_;
    QString path_;
    FileResult result_;
#ifdef Q_OS_WIN
    void* handle_ = nullptr;
#else
    int fd_ = -1;
#endif
    bool owned_ = false;  // closed at the end (standard output is not)
};

}  // namespace zq::storage
