// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_arguments.h"

#include "storage/file_limits.h"

#include <QBuffer>
#include <QDir>

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

namespace zq::cli {

namespace {

// Standard input or output in binary for as long as this lives: Windows' C library would turn
// CR LF into LF on the way in and LF into CR LF on the way out.
class BinaryStream {
  public:
    // On Windows _setmode returns the stream's previous mode, or -1 when it fails, and the
    // destructor puts that mode back; elsewhere the stream is not used.
    explicit BinaryStream([[maybe_unused]] std::FILE* stream) {
#ifdef Q_OS_WIN
        descriptor_ = _fileno(stream);
        savedMode_ = _setmode(descriptor_, _O_BINARY);
#endif
    }
    ~BinaryStream() {
#ifdef Q_OS_WIN
        // Only a mode that was actually changed is restored.
        if (savedMode_ != -1) _setmode(descriptor_, savedMode_);
#endif
    }
    BinaryStream(const BinaryStream&) = delete;
    BinaryStream& operator=(const BinaryStream&) = delete;

  private:
#ifdef Q_OS_WIN
    int descriptor_ = -1;
    int savedMode_ = -1;
#endif
};

// Chunks are read while the total is at most `limit`, so the result can exceed `limit` by up to
// one chunk. With a limit of 100 and a full first chunk, 65536 bytes come back and readInput
// refuses them as TooLarge. A short read, at end of file or on error, ends the loop.
storage::SmallFile readProcessInput(const QString& name, qint64 limit) {
    const BinaryStream binary(stdin);
    QByteArray bytes;
    char chunk[64 * 1024];
    while (bytes.size() <= limit) {
        const std::size_t got = std::fread(chunk, 1, sizeof chunk, stdin);
        bytes.append(chunk, static_cast<qsizetype>(got));
        if (got < sizeof chunk) break;
    }
    // errno is taken before clearerr so that the read error's own reason is returned; the bytes
    // read so far are dropped.
    if (std::ferror(stdin)) {
        const int error = errno;
        std::clearerr(stdin);
        return {{}, storage::FileResult::fromSystemError(error, name)};
    }
    return {bytes, {}};
}

// Each read asks for at most limit + 1 minus what is held, so the buffer never passes limit + 1.
// With a limit of 10, eleven bytes end the loop and readInput refuses them. An empty read ends it
// too, and device errors are not reported.
storage::SmallFile readDevice(QIODevice& device, qint64 limit) {
    QByteArray bytes;
    while (bytes.size() <= limit) {
        const QByteArray chunk = device.read(limit + 1 - bytes.size());
        if (chunk.isEmpty()) break;
        bytes.append(chunk);
    }
    return {bytes, {}};
}

}  // namespace

QString inputName(const QString& name) {
    return isStandardStream(name) ? QStringLiteral("standard input")
                                  : QDir::toNativeSeparators(name);
}

QString outputName(const QString& name) {
    return isStandardStream(name) ? QStringLiteral("standard output")
                                  : QDir::toNativeSeparators(name);
}

storage::SmallFile readInput(const CommandContext& context, const QString& name, qint64 limit) {
    if (!isStandardStream(name)) return storage::readSmallFile(name, limit);
    storage::SmallFile input = context.standardInput ? readDevice(*context.standardInput, limit)
                                                     : readProcessInput(name, limit);
    // Both standard-input readers can return more than `limit`, so the size is checked here for
    // either one.
    if (input.bytes.size() > limit)
        return {{}, storage::FileResult(storage::FileProblem::TooLarge, name)};
    return input;
}

bool writeStandardOutput(CommandContext& context, const QByteArray& bytes, QStringView command) {
    // Text the command already put on `out` is flushed first, and the C stream is flushed before
    // it is switched to binary, so the bytes follow that text in order.
    context.out.flush();
    // errno is cleared so that a value left from earlier is not taken as this write's error.
    errno = 0;
    bool written = false;
    QString deviceError;
    if (context.standardOutput) {
        written = context.standardOutput->write(bytes) == bytes.size();
        deviceError = context.standardOutput->errorString();
    } else {
        std::fflush(stdout);
        const BinaryStream binary(stdout);
        const std::size_t size = static_cast<std::size_t>(bytes.size());
        written = std::fwrite(bytes.constData(), 1, size, stdout) == size;
        // Buffered bytes can fail only when they are flushed, so the write counts only when both
        // fwrite and fflush succeed.
        written = std::fflush(stdout) == 0 && written;
    }
    if (written) return true;
    const int error = errno;
    context.err << "zq572ctl " << command << ": cannot write " << outputName(QStringLiteral("-"))
                << ": " << standardOutputError(error, deviceError) << '\n';
    return false;
}

QString standardOutputError(int systemError, const QString& deviceError) {
#ifdef Q_OS_WIN
    // The storage's reasons take Windows' error numbers, not the C library's.
    if (systemError != 0) return QString::fromLocal8Bit(std::strerror(systemError));
#else
    // A Qt file keeps only the system's words for its error: the number is found again by them,
    // so that the reason is said as every other file's is ("磁盘已满").
    if (systemError == 0 && !deviceError.isEmpty()) {
        // When several candidates share the device's words, the last match wins; when none
        // matches, the device's words are shown as they are.
        for (const int candidate : {ENOSPC, EDQUOT, EFBIG, EIO, EPIPE, EROFS, EACCES, EPERM})
            if (qt_error_string(candidate) == deviceError) systemError = candidate;
    }
    if (systemError != 0)
        return storage::FileResult::fromSystemError(systemError, QStringLiteral("-")).reason();
#endif
    return deviceError.isEmpty() ? QStringLiteral("not all of it was taken") : deviceError;
}

files::OpenResult openConfigurationArgument(CommandContext& context, editor::FormState& state,
                                            const QString& name) {
    QString why;
    files::OpenResult result = files::OpenResult::Rejected;
    if (isStandardStream(name)) {
        storage::SmallFile input = readInput(context, name, storage::kDocumentSizeLimit);
        QBuffer buffer(&input.bytes);
        buffer.open(QIODevice::ReadOnly);
        // An input that could not be read is rejected as an empty one, with its own reason.
        result = files::openConfiguration(state, buffer, &why);
        // A failed read replaces whatever reason Open gave with the read's own reason.
        if (!input.result.ok()) why = input.result.reason();
    } else {
        result = files::openConfiguration(state, name, &why);
    }
    if (result == files::OpenResult::Rejected)
        context.err << inputName(name) << ": " << why << '\n';
    return result;
}

files::CsvImportResult importPlanArgument(const CommandContext& context, editor::FormState& state,
                                          const QString& name, files::CsvImportOptions options) {
    if (!isStandardStream(name)) return files::importChannelsCsv(state, name, options);
    storage::SmallFile input = readInput(context, name, storage::kDocumentSizeLimit);
    // A read failure returns a failed import carrying the read's reason, and nothing is put into
    // `state`.
    if (!input.result.ok()) return {false, {{0, input.result.reason()}}, 0};
    QBuffer buffer(&input.bytes);
    buffer.open(QIODevice::ReadOnly);
    return files::importChannelsCsv(state, buffer, options);
}

}  // namespace zq::cli
