// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zq::cli {

// Whether a person answers at standard input: a terminal on Linux, a console on Windows (a
// file, a pipe or the NUL device is none, though the C library calls NUL a character device).
bool inputIsTerminal();

// Whether standard error shows on a terminal that can redraw a progress line. On Windows the
// console's handling of the escape sequences the line is drawn with is turned on here; a console
// that refuses them counts as none.
bool errorIsTerminal();

// Chinese texts shown right in a Windows console: its output code page is UTF-8 (as the tool
// writes) for as long as this lives, and then what it was. Nothing to do elsewhere.
class ConsoleText {
  public:
    ConsoleText();
    ~ConsoleText();
    ConsoleText(const ConsoleText&) = delete;
    ConsoleText& operator=(const ConsoleText&) = delete;

  private:
    unsigned int savedCodePage_ = 0;
};

}  // namespace zq::cli
