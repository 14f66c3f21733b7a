// SPDX-License-Identifier: GPL-3.0-or-later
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

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <iostream>
#include <string>

namespace zq::cli {

namespace {

// The line without its line end, or too long when it holds more than `limit` bytes.
SecretLine withoutLineEnd(std::string line, qsizetype limit) {
    if (!line.empty() && line.back() == '\n') line.pop_back();
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (static_cast<qsizetype>(line.size()) > limit) return {std::nullopt, 0, true};
    return {QString::fromLocal8Bit(line.data(), static_cast<qsizetype>(line.size()))};
}

// A line already without its line end, or too long when its UTF-8 holds more than `limit` bytes.
SecretLine withinLimit(QString line, qsizetype limit) {
    if (line.toUtf8().size() > limit) return {std::nullopt, 0, true};
    return {std::move(line)};
}

// Room for the line, its "\r\n" and one byte more, which tells a line just too long.
bool pastLimit(const std::string& line, qsizetype limit) {
    return static_cast<qsizetype>(line.size()) > limit + 2;
}

SecretLine lineFromStdin(qsizetype limit) {
    std::string line;
    for (;;) {
        const std::istream::int_type c = std::cin.get();
        if (c == std::istream::traits_type::eof()) {
            if (line.empty()) return {};
            break;
        }
        line.push_back(static_cast<char>(c));
        if (c == '\n') break;
        if (pastLimit(line, limit)) return {std::nullopt, 0, true};
    }
    return withoutLineEnd(std::move(line), limit);
}

#ifdef _WIN32

// The console's keys one by one, echoed nowhere, for as long as this lives, whatever way the
// reading ends. Ctrl+C stays with the system, which hands it to StopSignals.
class EchoOff {
  public:
    EchoOff() : input_(GetStdHandle(STD_INPUT_HANDLE)) {
        if (!GetConsoleMode(input_, &saved_)) return;
        const DWORD quiet =
            (saved_ & ~DWORD{ENABLE_ECHO_INPUT | ENABLE_LINE_INPUT}) | ENABLE_PROCESSED_INPUT;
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

// What a key typed at the console does to the line being read.
enum class KeyEffect { None, Enter, Interrupt, EndOfInput };

KeyEffect applyKey(wchar_t c, std::wstring& line) {
    switch (c) {
        case L'\r':
        case L'\n':
            return KeyEffect::Enter;
        // Where the console does not take Ctrl+C itself (Wine on a terminal), it arrives as a key.
        case 0x03:
            return KeyEffect::Interrupt;
        case 0x1A:  // Ctrl+Z, the console's end of input
            return KeyEffect::EndOfInput;
        case L'\b':
            if (!line.empty() && QChar::isLowSurrogate(line.back())) line.pop_back();
            if (!line.empty()) line.pop_back();
            return KeyEffect::None;
        default:
            if (c == L'\t' || c >= 0x20) line.push_back(c);
            return KeyEffect::None;
    }
}

// One line typed at the console, or the signal that came first. The keys are read as they come
// (a console read of a whole line would not end at Ctrl+C everywhere), while the stop's event
// is watched beside them.
SecretLine lineFromTerminal(StopSignals& stop, qsizetype limit) {
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    const HANDLE waited[2] = {input, static_cast<HANDLE>(stop.event())};
    const DWORD count = stop.event() != nullptr ? 2 : 1;
    std::wstring line;
    for (;;) {
        if (const std::vector<int> caught = stop.take(); !caught.empty())
            return {std::nullopt, caught.front()};
        const DWORD ready = WaitForMultipleObjects(count, waited, FALSE, INFINITE);
        if (ready == WAIT_OBJECT_0 + 1) continue;
        if (ready != WAIT_OBJECT_0) return {};
        INPUT_RECORD records[64];
        DWORD got = 0;
        if (!ReadConsoleInputW(input, records, 64, &got)) return {};
        for (DWORD i = 0; i < got; ++i) {
            if (records[i].EventType != KEY_EVENT) continue;
            const KEY_EVENT_RECORD& key = records[i].Event.KeyEvent;
            if (!key.bKeyDown) continue;
            for (WORD n = 0; n < std::max<WORD>(key.wRepeatCount, 1); ++n) {
                switch (applyKey(key.uChar.UnicodeChar, line)) {
                    case KeyEffect::Enter:
                        return withinLimit(QString::fromStdWString(line), limit);
                    case KeyEffect::Interrupt:
                        return {std::nullopt, SIGINT};
                    case KeyEffect::EndOfInput:
                        return {};
                    case KeyEffect::None:
                        if (static_cast<qsizetype>(line.size()) > limit)
                            return {std::nullopt, 0, true};
                        break;
                }
            }
        }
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
// itself, so that any stop signal ends the wait at once (and the echo comes back on).
SecretLine lineFromTerminal(StopSignals& stop, qsizetype limit) {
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
        if (got <= 0) return line.empty() ? SecretLine{} : withoutLineEnd(line, limit);
        line.append(chunk, static_cast<std::size_t>(got));
        if (line.back() == '\n') return withoutLineEnd(std::move(line), limit);
        if (pastLimit(line, limit)) return {std::nullopt, 0, true};
    }
}

#endif

}  // namespace

bool answersFromTerminal(const QTextStream* input) {
    return input == nullptr && inputIsTerminal();
}

SecretLine readSecretLine(QTextStream* input, QTextStream& err, const QString& prompt,
                          qsizetype limitBytes) {
    if (input != nullptr) {
        if (input->atEnd()) return {};
        // A test's stream, or a stream of the caller's: already in memory, read at once.
        return withinLimit(input->readLine(), limitBytes);
    }
    if (!answersFromTerminal(input)) return lineFromStdin(limitBytes);
    err << prompt;
    err.flush();
    SecretLine line;
    {
        StopSignals stop;
        const EchoOff quiet;
        line = lineFromTerminal(stop, limitBytes);
    }
    err << '\n';
    err.flush();
    return line;
}

}  // namespace zq::cli
