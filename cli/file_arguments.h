// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "command_context.h"

#include "editor/form_state.h"
#include "files/channel_plan_csv.h"
#include "files/configuration_file.h"
#include "storage/small_file.h"

#include <QByteArray>
#include <QString>

namespace zq::cli {

// "-" as a file name: standard input where a command reads a file, standard output where it
// writes one. A file a command changes in place has to be named.
inline bool isStandardStream(const QString& name) {
    return name == QLatin1String("-");
}

// An argument that is an option rather than a file name ("-" alone is a file name).
inline bool isOption(const QString& argument) {
    return argument.startsWith(QLatin1Char('-')) && !isStandardStream(argument);
}

// A file's name in a message: its path with the system's separators, or the stream "-" is.
QString inputName(const QString& name);
QString outputName(const QString& name);

// The whole of an input, at most `limit` bytes: the file, or standard input for "-" (the
// context's, else the process's; a terminal is read to its end-of-file key). A larger input is
// refused as TooLarge, as a file is.
storage::SmallFile readInput(const CommandContext& context, const QString& name, qint64 limit);

// Puts bytes on standard output as they are (the context's, else the process's, in binary on
// Windows), after what the command has printed there; false when they cannot all be written,
// which is told on the error stream with why ("zq572ctl COMMAND: cannot write standard output:
// 磁盘已满", the reason in the user's language).
bool writeStandardOutput(CommandContext& context, const QByteArray& bytes, QStringView command);

// Why standard output took not all it was given: the system's error number when there is one
// (errno's; 0 for none), else what the device said.
QString standardOutputError(int systemError, const QString& deviceError);

// Opens a configuration file, or standard input for "-", the way the window opens it. A
// rejected file is told as Open tells it, then by its name and why on a line of its own
// ("a.zml: 文件不存在"), on the error stream.
files::OpenResult openConfigurationArgument(CommandContext& context, editor::FormState& state,
                                            const QString& name);

// Imports a channel plan from a file, or from standard input for "-", with the same limits.
files::CsvImportResult importPlanArgument(const CommandContext& context, editor::FormState& state,
                                          const QString& name, files::CsvImportOptions options);

}  // namespace zq::cli
