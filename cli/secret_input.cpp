#include "secret_input.h"

#include "console.h"
#include "stop_signals.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#endif

#include <array>
#include <cerrno>
#include <iostream>
#include <string>

namespace zq::cli {

namespace {

QString withoutLineEnd(std::string line) {
    if (!line.empty() && line.back() == '\n') line.pop_back();
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return QString::fromLocal8Bit(line.data(), static_cast<qsizetype>(line.size()));
}

std::optional<QString> lineFromStdin() {
    std::string line;
    if (!std::getline(std::cin, line)) return std::nullopt;
    return withoutLineEnd(std::move(line));
}

#ifdef _WIN32

// Echo off on the console for as long as this lives, whatever way the reading ends. Line input
// and Ctrl+C handling stay on: the console gathers the line, and Ctrl+C reaches StopSignals.
class EchoOff {
  public:
    EchoOff() : input_(GetStdHandle(STD_INPUT_HANDLE)) {
        if (!GetConsoleMode(input_, &saved_)) return;
        const DWORD quiet =
            (saved_ & ~DWORD{ENABLE_ECHO_INPUT}) | ENABLE_LINE_INPUT | ENABLE_PROCESSED_INPUT;
        active_ = SetConsoleMode(input_, quiet) != 0;
    }
    ~EchoOff() {
        if (active_) SetConsoleMode(input_, saved_);
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

  private:
    HANDLE input_;
    DWORD saved_ = 0;
    bool active_ = false;
};

QString withoutLineEnd(std::wstring line) {
    if (!line.empty() && line.back() == L'\n') line.pop_back();
    if (!line.empty() && line.back() == L'\r') line.pop_back();
    return QString::fromStdWString(line);
}

// How long to wait, after a read that Ctrl+C broke off, for the console's handler (which runs
// on a thread of its own) to report it.
constexpr DWORD kHandlerWaitMs = 500;

// One line typed at the console, or the signal that came first. Ctrl+C breaks the console's
// read off at once (it returns with nothing read); the signal then shows on the stop's event.
SecretLine lineFromTerminal(StopSignals& stop) {
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    const auto stopped = [&stop]() -> int {
        const std::vector<int> caught = stop.take();
        return caught.empty() ? 0 : caught.front();
    };
    std::wstring line;
    for (;;) {
        if (const int signal = stopped()) return {std::nullopt, signal};
        wchar_t chunk[256];
        DWORD got = 0;
        const BOOL read = ReadConsoleW(input, chunk, 256, &got, nullptr);
        if (!read || got == 0) {
            if (stop.event() != nullptr)
                WaitForSingleObject(static_cast<HANDLE>(stop.event()), kHandlerWaitMs);
            if (const int signal = stopped()) return {std::nullopt, signal};
            if (!read && GetLastError() != ERROR_OPERATION_ABORTED) return {};
            continue;
        }
        line.append(chunk, got);
        // Ctrl+Z at the start of a line is the console's end of input.
        if (line.front() == L'\x1a') return {};
        if (line.back() == L'\n') return {withoutLineEnd(std::move(line))};
    }
}

#else

// Echo off on the terminal for as long as this lives, whatever way the reading ends.
class EchoOff {
  public:
    EchoOff() {
        if (tcgetattr(STDIN_FILENO, &saved_) != 0) return;
        termios quiet = saved_;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        active_ = tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
    }
    ~EchoOff() {
        if (active_) tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_);
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

  private:
    termios saved_{};
    bool active_ = false;
};

// One line typed at the terminal, or the signal that came first. Read from the descriptor
// itself, so that Ctrl+C and SIGTERM end the wait at once (and the echo comes back on).
SecretLine lineFromTerminal(StopSignals& stop) {
    std::string line;
    std::array<pollfd, 2> ready{{{STDIN_FILENO, POLLIN, 0}, {stop.descriptor(), POLLIN, 0}}};
    for (;;) {
        if (const std::vector<int> caught = stop.take(); !caught.empty())
            return {std::nullopt, caught.front()};
        if (::poll(ready.data(), stop.descriptor() >= 0 ? 2 : 1, -1) < 0) {
            if (errno == EINTR) continue;
            return {};
        }
        if (ready[1].revents != 0) continue;
        if (ready[0].revents == 0) continue;
        char chunk[256];
        const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return {line.empty() ? std::nullopt : std::optional(withoutLineEnd(line))};
        line.append(chunk, static_cast<std::size_t>(got));
        if (line.back() == '\n') return {withoutLineEnd(std::move(line))};
    }
}

#endif

}  // namespace

bool answersFromTerminal(const QTextStream* input) {
    return input == nullptr && inputIsTerminal();
}

SecretLine readSecretLine(QTextStream* input, QTextStream& err, const QString& prompt) {
    if (input != nullptr) {
        if (input->atEnd()) return {};
        return {input->readLine()};
    }
    if (!answersFromTerminal(input)) return {lineFromStdin()};
    err << prompt;
    err.flush();
    SecretLine line;
    {
        StopSignals stop;
        const EchoOff quiet;
        line = lineFromTerminal(stop);
    }
    err << '\n';
    err.flush();
    return line;
}

}  // namespace zq::cli
