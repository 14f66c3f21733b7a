#include "stop_signals.h"

#include "exit_code.h"

#include <atomic>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace zq::cli {

namespace {

// The one thing the handler needs: where to put the signal. Nothing else is shared with it.
std::atomic<int> signalPipe{-1};
static_assert(std::atomic<int>::is_always_lock_free);

struct sigaction previousInterrupt {};
struct sigaction previousTerminate {};

extern "C" void putOnPipe(int signal) {
    const int saved = errno;
    const int fd = signalPipe.load(std::memory_order_relaxed);
    if (fd >= 0) {
        const auto byte = static_cast<unsigned char>(signal);
        // A full pipe drops the signal: dozens are already waiting to be seen.
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = saved;
}

}  // namespace

StopSignals::StopSignals() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
    readEnd_ = ends[0];
    writeEnd_ = ends[1];
    signalPipe.store(writeEnd_);
    struct sigaction action {};
    action.sa_handler = putOnPipe;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls go on: the program acts on the signal at its own places.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, &previousInterrupt);
    ::sigaction(SIGTERM, &action, &previousTerminate);
    installed_ = true;
}

StopSignals::~StopSignals() {
    if (installed_) {
        ::sigaction(SIGINT, &previousInterrupt, nullptr);
        ::sigaction(SIGTERM, &previousTerminate, nullptr);
    }
    signalPipe.store(-1);
    if (readEnd_ >= 0) ::close(readEnd_);
    if (writeEnd_ >= 0) ::close(writeEnd_);
}

std::vector<int> StopSignals::take() {
    std::vector<int> caught;
    if (readEnd_ < 0) return caught;
    unsigned char bytes[64];
    for (;;) {
        const ssize_t got = ::read(readEnd_, bytes, sizeof bytes);
        if (got > 0) {
            for (ssize_t i = 0; i < got; ++i) caught.push_back(bytes[i]);
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        return caught;
    }
}

ExitCode exitCodeOfSignal(int signal) {
    return signal == SIGTERM ? ExitCode::StoppedByTerminate : ExitCode::StoppedByInterrupt;
}

int signalOfExitCode(ExitCode code) {
    switch (code) {
        case ExitCode::StoppedByInterrupt:
            return SIGINT;
        case ExitCode::StoppedByTerminate:
            return SIGTERM;
        default:
            return 0;
    }
}

}  // namespace zq::cli
