// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_table.h"

#include "commands.h"

#include "zq572_version.h"

#include <algorithm>
#include <array>

namespace zq::cli {

namespace {

// This table is the whole command set: help lists its entries in this order, and findCommand
// searches them in the same order. Each entry holds the name, the argument synopsis, the help
// summary and the function that runs it.
constexpr std::array kCommands{
    Command{"new", "FILE.zml [--force]",
            "writes the configuration of a new start (File/New) to FILE.zml, a template to edit; "
            "a file already there is left alone (exit status 1) unless --force is given",
            false, runNew},
    Command{"show", "FILE.zml", "prints the settings and the 32 channels of FILE.zml", false,
            runShow},
    Command{"diff", "A.zml B.zml",
            "prints one line per setting or channel field in which A.zml and B.zml differ; exit "
            "status 0 when they are equal, 1 when they differ",
            false, runDiff},
    Command{"print", "FILE.zml --pdf OUT.pdf", "writes the one-page report of FILE.zml as a PDF",
            true, runPrint},
    Command{"export-csv", "FILE.zml OUT.csv",
            "writes the working channels of FILE.zml as a channel plan (CSV) for a spreadsheet",
            false, runExportCsv},
    Command{"import-csv", "IN.csv FILE.zml [--renumber]",
            "puts the channels of a channel plan (CSV) into FILE.zml (a new configuration when "
            "there is none), each through the channel editor's checks; nothing changes when a "
            "row is refused, every problem is listed as IN.csv:LINE: reason, and a frequency "
            "moved onto the raster likewise. --renumber puts the rows in file order into "
            "CH01..CH16 whatever their Location (plans that start at 0)",
            false, runImportCsv},
    Command{"read", "--port DEVICE --out FILE.zml | --port DEVICE... --out-dir DIR [--trace FILE]",
            "reads the radio on DEVICE (a path or COM1..COM4) and saves its configuration; with "
            "--out-dir, every radio at once into a file each. Codes the configuration cannot "
            "hold as the radio means them are named on stderr (exit status 8); the history "
            "keeps the radio's raw memory beside the file",
            false, runRead},
    Command{"write",
            "--port DEVICE [--port DEVICE...] FILE.zml [--verify] [--allow-empty] [--force] "
            "[--trace FILE]",
            "writes the configuration of FILE.zml into the radio on DEVICE, or into every radio "
            "at once; --verify reads it back and lists what differs (exit status 7; 9 when the "
            "read-back breaks off after a complete write). A value the "
            "radio cannot hold is refused (exit status 5), and so is a file without any channel, "
            "which would empty the radio, unless --allow-empty is given or it is confirmed on the "
            "terminal. A file a read kept with codes it could not decode (see read) is refused "
            "unless --force is given",
            false, runWrite},
    Command{"ports", "", "lists the serial ports and what COM1..COM4 stand for", false, runPorts},
    Command{"history", "[--count N]",
            "lists the newest configurations kept from reads and writes (20 unless N is given)",
            false, runHistory},
    Command{"service-password", "[--user NAME]",
            "sets the service-mode login's password (asked twice on the terminal, or one line "
            "from standard input; at most 1024 bytes). NAME: at most 64 characters, no control "
            "characters, no blank at either end",
            false, runServicePassword},
};

// Besides the first argument, this is tested against every argument after the command's name.
bool isHelp(const QString& argument) {
    return argument == QLatin1String("--help") || argument == QLatin1String("-h");
}

bool isVersion(const QString& argument) {
    return argument == QLatin1String("--version") || argument == QLatin1String("-V");
}

}  // namespace

// The span views the static array itself, so it stays valid for the life of the program.
std::span<const Command> commands() {
    return kCommands;
}

// Matching is exact and case-sensitive, and the first entry with that name wins; "Show" or an
// empty name gives null.
const Command* findCommand(const QString& name) {
    for (const Command& command : kCommands)
        if (name == QLatin1String(command.name)) return &command;
    return nullptr;
}

void printUsage(QTextStream& stream) {
    stream << "Usage: zq572ctl [--lang zh|en] COMMAND [ARGUMENTS]\n"
              "  or:  zq572ctl --help | --version\n"
              "ZQ-572 programming utility, command-line tool.\n"
              "The radio's messages are in English under an English locale and in Chinese under\n"
              "any other; --lang chooses.\n"
              "A file name may be - for standard input or output where a command reads or\n"
              "writes a file (not where it changes a file in place).\n"
              "\nOptions:\n"
              "  --lang zh|en   speak Chinese or English, whatever the locale says\n"
              "  -h, --help     print this help (after a command: the command's) and exit\n"
              "  -V, --version  print the program's version and exit\n"
              "\nCommands:\n";
    // The command list is built from the table, so a new entry appears in help with no other
    // change.
    for (const Command& command : kCommands)
        stream << "  " << command.name << ' ' << command.arguments << "\n      " << command.summary
               << '\n';
    stream
        << "\nExit status: 0 success, 1 failure (for diff: the files differ), 2 usage error, 3 no "
           "radio,\n4 acknowledgement missing or a block refused, 5 file rejected (or refused for "
           "writing),\n6 scan settings invalid, 7 write --verify found the radio holding something "
           "else,\n8 read found codes it could not decode (the file and the history are written),\n"
           "9 write --verify could not read the radio back (the write itself completed);\n"
           "stopped by a signal: 129 SIGHUP, 130 Ctrl+C, 131 Ctrl+\\ (SIGQUIT), 143 SIGTERM.\n";
}

void printCommandUsage(QTextStream& stream, const Command& command) {
    stream << "Usage: zq572ctl " << command.name << ' ' << command.arguments << '\n'
           << command.summary << '\n';
}

// Checks run in a fixed order: no arguments, help, version, unknown command, then help after a
// command. Only the first argument is checked for help or version. Usage errors go to err with
// ExitCode::Usage; asked-for help and the version go to out with Success.
ExitCode runCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err,
                        const CommandEnvironment& environment) {
    if (arguments.isEmpty()) {
        printUsage(err);
        return ExitCode::Usage;
    }
    if (isHelp(arguments.front()) || arguments.front() == QLatin1String("help")) {
        printUsage(out);
        return ExitCode::Success;
    }
    if (isVersion(arguments.front())) {
        out << "zq572ctl " << kProgramVersion << '\n';
        return ExitCode::Success;
    }
    // Any other first argument is taken as a command name, so an unknown option such as "--foo" is
    // reported as an unknown command.
    const Command* command = findCommand(arguments.front());
    if (!command) {
        err << "zq572ctl: unknown command '" << arguments.front() << "'\n";
        printUsage(err);
        return ExitCode::Usage;
    }
    const QStringList rest = arguments.mid(1);
    // A -h or --help anywhere after the name prints that command's usage and runs nothing, even
    // where it stands as another option's value: "read --out -h" only prints help.
    if (std::any_of(rest.begin(), rest.end(), isHelp)) {
        printCommandUsage(out, *command);
        return ExitCode::Success;
    }
    // The command receives its arguments without its own name, plus the caller's streams and
    // environment, field for field.
    CommandContext context{rest,
                           out,
                           err,
                           environment.settingsFolder,
                           environment.dataFolder,
                           environment.input,
                           environment.standardInput,
                           environment.standardOutput};
    const ExitCode code = command->run(context);
    // On a usage error, the command's usage is printed after whatever the command itself wrote to
    // err.
    if (code == ExitCode::Usage) printCommandUsage(err, *command);
    // Both streams are flushed before returning, so a caller reading its buffers, or exiting at
    // once, sees everything that was written.
    out.flush();
    err.flush();
    return code;
}

}  // namespace zq::cli
