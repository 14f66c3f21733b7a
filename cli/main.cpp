// SPDX-License-Identifier: GPL-3.0-or-later
// zq572ctl: the command-line tool. Creates the application object the command needs and runs
// it; everything else is in the commands library.
#include "command_table.h"
#include "console.h"
#include "exit_code.h"
#include "file_arguments.h"
#include "i18n/language.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>

#ifdef Q_OS_WIN
#include <windows.h>

#include <shellapi.h>
#else
#include <sys/resource.h>
#endif

namespace {

// The arguments as typed: on Windows from the wide command line, since argv holds only what the
// ANSI code page can (a file name in another script would be lost).
QStringList commandArguments(int argc, char** argv) {
    QStringList arguments;
#ifdef Q_OS_WIN
    int count = 0;
    if (wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 1; i < count; ++i) arguments.append(QString::fromWCharArray(wide[i]));
        LocalFree(wide);
        return arguments;
    }
#endif
    for (int i = 1; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

}  // namespace

int main(int argc, char** argv) {
#ifndef Q_OS_WIN
    // A reader of the trace or the output that goes away must not end the program in the middle
    // of a write to the radio: a write to it fails instead, and the command says so.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    QStringList arguments = commandArguments(argc, argv);
    const zq::cli::ConsoleText consoleText;

    // Taken out first, wherever it stands, so that every command accepts it.
    const zq::i18n::LanguageOption language =
        zq::i18n::takeLanguageOption(arguments, zq::i18n::systemMessagesLocale());

    const zq::cli::Command* command =
        arguments.isEmpty() ? nullptr : zq::cli::findCommand(arguments.front());
    std::unique_ptr<QCoreApplication> app;
    if (command && command->needsGui) {
        // Printing to a PDF needs no display; without one, Qt would abort. Windows always has
        // its own platform.
#ifndef Q_OS_WIN
        if (qEnvironmentVariableIsEmpty("DISPLAY") &&
            qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
            qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }

    // The window's name: both programs keep their settings, login and history in the same
    // per-user folders.
    QCoreApplication::setApplicationName(QStringLiteral("zq572"));

    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!language.error.isEmpty()) {
        err << "zq572ctl: " << language.error << '\n';
        return zq::cli::toInt(zq::cli::ExitCode::Usage);
    }
    // The radio's and the editor's messages follow the language; the tool's own are English.
    if (!zq::i18n::useLanguage(*app, language.language))
        err << "zq572ctl: the English texts cannot be loaded; messages stay Chinese\n";
    zq::cli::ExitCode code = zq::cli::runCommandLine(arguments, out, err);
    // What a command printed is only out once it has reached standard output: a full disk or a
    // closed file there is told (a command that failed has told its own reason already). The
    // reason is errno's of the flush that failed, else what the stream's file said.
    errno = 0;
    out.flush();
    const int streamError = errno;
    const bool streamFailed = out.status() != QTextStream::Ok;
    errno = 0;
    const bool stdoutFailed = std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
    const int stdoutError = errno;
    if ((streamFailed || stdoutFailed) && code == zq::cli::ExitCode::Success) {
        err << "zq572ctl: cannot write standard output: "
            << zq::cli::standardOutputError(stdoutError != 0 ? stdoutError : streamError,
                                            out.device() ? out.device()->errorString() : QString())
            << '\n';
        code = zq::cli::ExitCode::Failure;
    }
    // A command stopped by a signal has closed its port and restored the terminal; the program
    // now ends by that signal, so that a shell running it in a loop stops too. The program ended
    // in good order, so Ctrl+\ leaves no core dump behind.
    // On Windows a signal raised ends the program with status 3: the status 130 or 143 says more.
#ifndef Q_OS_WIN
    if (const int signal = zq::cli::signalOfExitCode(code)) {
        out.flush();
        err.flush();
        if (signal == SIGQUIT) {
            const rlimit noCore{0, 0};
            ::setrlimit(RLIMIT_CORE, &noCore);
        }
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
#endif
    return zq::cli::toInt(code);
}
