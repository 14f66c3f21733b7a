#include "secret_input.h"

#include <termios.h>
#include <unistd.h>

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

std::optional<QString> lineFromStdin() {
    std::string line;
    if (!std::getline(std::cin, line)) return std::nullopt;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return QString::fromLocal8Bit(line.data(), static_cast<qsizetype>(line.size()));
}

}  // namespace

bool answersFromTerminal(const QTextStream* input) {
    return input == nullptr && isatty(STDIN_FILENO) == 1;
}

std::optional<QString> readSecretLine(QTextStream* input, QTextStream& err, const QString& prompt) {
    if (input != nullptr) {
        if (input->atEnd()) return std::nullopt;
        return input->readLine();
    }
    if (!answersFromTerminal(input)) return lineFromStdin();
    err << prompt;
    err.flush();
    std::optional<QString> line;
    {
        const EchoOff quiet;
        line = lineFromStdin();
    }
    err << '\n';
    err.flush();
    return line;
}

}  // namespace zq::cli
