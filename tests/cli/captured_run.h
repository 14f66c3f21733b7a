// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/command_table.h"
#include "cli/exit_code.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace zq::test_support {

// zq572ctl's command line run in-process, with what it printed on each stream.
struct CapturedRun {
    cli::ExitCode code;
    QString out;
    QString err;
};

inline CapturedRun runCaptured(const QStringList& arguments,
                               const cli::CommandEnvironment& environment = {}) {
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const cli::ExitCode code = cli::runCommandLine(arguments, outStream, errStream, environment);
    outStream.flush();
    errStream.flush();
    return {code, out, err};
}

}  // namespace zq::test_support
