// SPDX-License-Identifier: GPL-3.0-or-later
#include "console.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace zq::cli {

#ifdef _WIN32

// GetConsoleMode succeeds only on a console handle, so a redirected file, pipe or NUL handle fails
// it; the mode it reads back is not used.
bool inputIsTerminal() {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}

bool errorIsTerminal() {
    const HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    if (!GetConsoleMode(err, &mode)) return false;
    // Processing already on counts at once; otherwise it is switched on, and a console that
    // refuses the switch counts as no terminal.
    if (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) return true;
    return SetConsoleMode(err, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

ConsoleText::ConsoleText() {
    const UINT current = GetConsoleOutputCP();
    // Code page 0 (no console) or one already UTF-8 is left alone, and savedCodePage_ stays 0 so
    // the destructor restores nothing.
    if (current == 0 || current == CP_UTF8) return;
    if (SetConsoleOutputCP(CP_UTF8)) savedCodePage_ = current;
}

ConsoleText::~ConsoleText() {
    if (savedCodePage_ != 0) SetConsoleOutputCP(savedCodePage_);
}

#else

bool inputIsTerminal() {
    return ::isatty(STDIN_FILENO) == 1;
}

bool errorIsTerminal() {
    return ::isatty(STDERR_FILENO) == 1;
}

ConsoleText::ConsoleText() = default;
ConsoleText::~ConsoleText() = default;

#endif

}  // namespace zq::cli
