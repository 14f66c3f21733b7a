// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/command_table.h"
#include "cli/exit_code.h"
#include "tests/support/temp_folder.h"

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

// A test of zq572ctl's commands, with a folder of its own for the files they read and write.
class CommandLineTest : public ::testing::Test {
  protected:
    QString path(const QString& name) const { return folder_.file(name); }

  private:
    TempFolder folder_;
};

// What the window says of a file it cannot open; zq572ctl says it first, then which file and why.
inline const QString kOpenFailed = QString::fromUtf8("对讲机文件打开失败!");

}  // namespace zq::test_support
