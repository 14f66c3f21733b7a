#include "secret_input.h"

#include "stop_signals.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <iostream>
#include <string>

namespace zq::cli {

namespace {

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

}  // namespace

bool answersFromTerminal(const QTextStream* input) {
    return input == nullptr && isatty(STDIN_FILENO) == 1;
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
