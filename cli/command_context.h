// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QStringList>
#include <QTextStream>

namespace zq::cli {

// Where a command line keeps and finds its files, where its typed answers come from and what
// "-" stands for; every part empty or null for the program's standard places and streams.
struct CommandEnvironment {
    QString settingsFolder;
    QString dataFolder;
    QTextStream* input = nullptr;
    QIODevice* standardInput = nullptr;
    QIODevice* standardOutput = nullptr;
};

// What a command gets: its own arguments (the command's name removed) and the streams it
// writes to, so that tests run commands in-process and read what they printed.
struct CommandContext {
    QStringList arguments;
    QTextStream& out;
    QTextStream& err;
    // Where the port settings (Zemlo.dat, ports.conf) live; empty for the program's own
    // folders. Tests give a folder of their own.
    QString settingsFolder = {};
    // The user's data folder (the history of reads and writes goes below it); empty for the
    // standard one. Tests give a folder of their own.
    QString dataFolder = {};
    // Where typed answers come from; null for the terminal (or standard input when it is not a
    // terminal). Tests give a stream of their own.
    QTextStream* input = nullptr;
    // What "-" reads and writes as a file, byte for byte; null for the process's standard input
    // and output. Tests give buffers of their own.
    QIODevice* standardInput = nullptr;
    QIODevice* standardOutput = nullptr;
};

}  // namespace zq::cli
