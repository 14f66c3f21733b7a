#pragma once

#include <QString>
#include <QTextStream>

#include <optional>

namespace zq::cli {

// Reads one line that must not be shown: from `input` when given; otherwise from the terminal
// with echo off (the prompt on stderr), or from standard input when that is not a terminal.
// Nothing at the end of the input gives no line.
std::optional<QString> readSecretLine(QTextStream* input, QTextStream& err, const QString& prompt);

// Whether answers come from a person at a terminal (so that a password is asked twice).
bool answersFromTerminal(const QTextStream* input);

}  // namespace zq::cli
