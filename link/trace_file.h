// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/trace.h"
#include "storage/file_result.h"
#include "storage/stream_file.h"

#include <QIODevice>
#include <QString>

#include <optional>

namespace zq::link {

// The trace of a program's --trace FILE: a file of its own, or standard output for "-". The
// file is made where it stands and written line by line, so a crash keeps what happened until
// then; a symbolic link at the path is refused (a link's target is never emptied) and so is
// anything but a regular file. A line that cannot be written (a full disk) never stops the
// transfer: a write stopped halfway would leave the radio half-written. It is told at the end.
class TraceFile {
  public:
    // The file is written through `calls` (see storage/system_calls.h), the system's own when
    // none.
    explicit TraceFile(const storage::SystemCalls* calls = nullptr);

    // Makes the file at `path`, or takes standard output for "-" (`standardOutput` when given,
    // a test's buffer, else the process's), and starts the trace on `clock`; why not, when the
    // file cannot be made.
    storage::FileResult start(const QString& path, const Clock& clock,
                              QIODevice* standardOutput = nullptr);
    // Null until started.
    Trace* trace() { return trace_ ? &*trace_ : nullptr; }
    // Ends the trace and closes its file: success when every line is in it, else why not (for
    // standard output the path is "-").
    storage::FileResult finish();

    // How a message names the trace: the file's name, or "standard output".
    static QString shownName(const QString& path);

  private:
    storage::StreamFile file_;
    QString path_;
    std::optional<Trace> trace_;
};

}  // namespace zq::link
