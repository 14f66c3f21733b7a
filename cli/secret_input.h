// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTextStream>

#include <optional>

namespace zq::cli {

// A line read, or none at the end of the input, when a signal came first or when the line was
// too long.
struct SecretLine {
    std::optional<QString> line;
    // The signal (Ctrl+C, SIGTERM, SIGHUP, SIGQUIT) that ended the wait at the terminal; 0 when
    // none did.
    int stoppedBy = 0;
    // The line went on past the limit: reading stopped there and nothing of it is used.
    bool tooLong = false;
};

// Reads one line that must not be shown: from `input` when given; otherwise from the terminal
// with echo off (the prompt on stderr), or from standard input when that is not a terminal.
// Nothing at the end of the input gives no line. A line of more than `limitBytes` bytes (its
// line end not counted) is refused, never cut: reading stops just past the limit, so that an
// endless input (/dev/zero) is never held. At the terminal, any of the stop signals ends the
// wait; the echo is on again whatever way the reading ends.
SecretLine readSecretLine(QTextStream* input, QTextStream& err, const QString& prompt,
                          qsizetype limitBytes);

// Whether answers come from a person at a terminal (so that a password is asked twice).
bool answersFromTerminal(const QTextStream* input);

}  // namespace zq::cli
