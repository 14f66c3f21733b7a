// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTextStream>

#include <optional>

namespace zq::cli {

// A line read, or none at the end of the input or when a signal came first.
struct SecretLine {
    std::optional<QString> line;
    // The signal (Ctrl+C, SIGTERM) that ended the wait at the terminal; 0 when none did.
    int stoppedBy = 0;
};

// Reads one line that must not be shown: from `input` when given; otherwise from the terminal
// with echo off (the prompt on stderr), or from standard input when that is not a terminal.
// Nothing at the end of the input gives no line. At the terminal, Ctrl+C or SIGTERM ends the
// wait; the echo is on again whatever way the reading ends.
SecretLine readSecretLine(QTextStream* input, QTextStream& err, const QString& prompt);

// Whether answers come from a person at a terminal (so that a password is asked twice).
bool answersFromTerminal(const QTextStream* input);

}  // namespace zq::cli
