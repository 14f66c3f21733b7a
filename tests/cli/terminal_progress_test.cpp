// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/terminal_progress.h"

#include <gtest/gtest.h>

#include <QString>
#include <QTextStream>

namespace {

using zq::cli::TerminalProgress;

// The last line drawn, without the escapes that clear it.
QString lastDrawn(const QString& written) {
    QString line = written.section(QLatin1Char('\r'), -1);
    line.remove(QStringLiteral("\x1b[K"));
    return line;
}

// A write followed by its verify's read: the read's bar starts empty, whatever the write's
// count had reached.
TEST(TerminalProgress, EachTransferCountsFromNothing) {
    QString written;
    QTextStream err(&written);
    TerminalProgress progress(err, true);
    progress.showProgress(73);
    progress.setProgress(73);
    progress.hideProgress();
    progress.showProgress(33);
    EXPECT_TRUE(lastDrawn(written).contains(QStringLiteral("] 0/33")))
        << lastDrawn(written).toStdString();
    progress.setProgress(40);
    EXPECT_TRUE(lastDrawn(written).startsWith(QLatin1Char('[') + QString(34, QLatin1Char('#')) +
                                              QStringLiteral("] 33/33")))
        << lastDrawn(written).toStdString();
}

}  // namespace
