// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/trace_file.h"

#include <QDir>

namespace zq::link {

TraceFile::TraceFile(const storage::SystemCalls* calls) : file_(calls) {}

storage::FileResult TraceFile::start(const QString& path, const Clock& clock,
                                     QIODevice* standardOutput) {
    path_ = path;
    // For "-" with a device given, the trace writes straight to that device and file_ is never
    // opened; any other case goes through file_ below.
    if (path == QLatin1String("-") && standardOutput) {
        trace_.emplace(*standardOutput, clock);
        return {};
    }
    const storage::FileResult opened =
        path == QLatin1String("-") ? file_.useStandardOutput() : file_.create(path);
    // The trace exists only when the open succeeded, so trace() stays null after a failed start
    // and callers can test it before writing.
    if (opened.ok()) trace_.emplace(file_, clock);
    return opened;
}

storage::FileResult TraceFile::finish() {
    // The close is checked first, so its own error wins; only when the file closed well is a trace
    // that lost lines reported, as an input/output problem on the path given to start.
    const storage::FileResult closed = file_.finish();
    if (!closed.ok()) return closed;
    if (trace_ && !trace_->complete())
        return storage::FileResult(storage::FileProblem::InputOutput, path_);
    return {};
}

QString TraceFile::shownName(const QString& path) {
    return path == QLatin1String("-") ? QStringLiteral("standard output")
                                      : QDir::toNativeSeparators(path);
}

}  // namespace zq::link
