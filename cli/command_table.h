// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "command_context.h"
#include "exit_code.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <span>

namespace zq::cli {

struct Command {
    const char* name;
    const char* arguments;  // as shown in the usage, e.g. "FILE.zml --pdf OUT.pdf"
    const char* summary;
    bool needsGui;  // drawing (printing) needs a QGuiApplication; the rest a QCoreApplication
    ExitCode (*run)(CommandContext&);
};

// Every command of the tool; adding a command is one row here and one file.
std::span<const Command> commands();
const Command* findCommand(const QString& name);

void printUsage(QTextStream& stream);
void printCommandUsage(QTextStream& stream, const Command& command);

// Runs a command line without the program's name: "new a.zml", "--help", ... Files and typed
// answers are where `environment` says.
ExitCode runCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err,
                        const CommandEnvironment& environment = {});

}  // namespace zq::cli
