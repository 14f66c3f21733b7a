// SPDX-License-Identifier: GPL-3.0-or-later
#include "stop_signals.h"

#include "exit_code.h"

#include <atomic>
#include <csignal>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <mutex>
#else
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#endif

namespace zq::cli {

#ifdef _WIN32

namespace {

// What the console's handler shares with the program, under one lock: the signals not yet
// taken and the event that says there are some. The handler runs on a thread of the system's.
struct Caught {
    std::mutex lock;
    std::vector<int> signals;
    HANDLE event = nullptr;  // null while no StopSignals lives
};
Caught caught;

// Set when the StopSignals object goes (the port is closed by then); never closed, so that a
// handler still waiting on it never waits on a closed handle.
HANDLE released() {
    static const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    return event;
}

// How long a closing console's handler holds the program's end back: the system ends it after
// about five seconds whatever the handler does.
constexpr DWORD kCloseGraceMs = 4000;

BOOL WINAPI onConsoleControl(DWORD type) {
    const bool interrupt = type == CTRL_C_EVENT || type == CTRL_BREAK_EVENT;
    {
        const std::lock_guard<std::mutex> hold(caught.lock);
        if (caught.event == nullptr) return FALSE;
        caught.signals.push_back(interrupt ? SIGINT : SIGTERM);
        SetEvent(caught.event);
    }
    // A closing console ends the program as soon as this returns: let it close its port first.
    if (!interrupt) WaitForSingleObject(released(), kCloseGraceMs);
    return TRUE;
}

}  // namespace

StopSignals::StopSignals() {
    const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (event == nullptr || released() == nullptr) {
        if (event != nullptr) CloseHandle(event);
        return;
    }
    ResetEvent(released());
    {
        const std::lock_guard<std::mutex> hold(caught.lock);
        caught.signals.clear();
        caught.event = event;
    }
    event_ = event;
    installed_ = SetConsoleCtrlHandler(onConsoleControl, TRUE) != 0;
}

StopSignals::~StopSignals() {
    if (installed_) SetConsoleCtrlHandler(onConsoleControl, FALSE);
    {
        const std::lock_guard<std::mutex> hold(caught.lock);
        caught.event = nullptr;
        caught.signals.clear();
    }
    if (released() != nullptr) SetEvent(released());
    if (event_ != nullptr) CloseHandle(static_cast<HANDLE>(event_));
}

std::vector<int> StopSignals::take() {
    std::vector<int> taken;
    if (event_ == nullptr) return taken;
    const std::lock_guard<std::mutex> hold(caught.lock);
    taken.swap(caught.signals);
    ResetEvent(static_cast<HANDLE>(event_));
    return taken;
}

#else

namespace {

// The one thing the handler needs: where to put the signal. Nothing else is shared with it.
std::atomic<int> signalPipe{-1};
static_assert(std::atomic<int>::is_always_lock_free);

// A closed terminal and Ctrl+\ end a write as surely as Ctrl+C does, so all four are caught.
constexpr std::array<int, 4> kCaught{SIGINT, SIGTERM, SIGHUP, SIGQUIT};
std::array<struct sigaction, kCaught.size()> previous{};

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
    for (std::size_t i = 0; i < kCaught.size(); ++i) ::sigaction(kCaught[i], &action, &previous[i]);
    installed_ = true;
}

StopSignals::~StopSignals() {
    if (installed_) {
        for (std::size_t i = 0; i < kCaught.size(); ++i)
            ::sigaction(kCaught[i], &previous[i], nullptr);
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

#endif

ExitCode exitCodeOfSignal(int signal) {
    switch (signal) {
        case SIGTERM:
            return ExitCode::StoppedByTerminate;
#ifndef _WIN32
        case SIGHUP:
            return ExitCode::StoppedByHangUp;
        case SIGQUIT:
            return ExitCode::StoppedByQuit;
#endif
        default:
            return ExitCode::StoppedByInterrupt;
    }
}

int signalOfExitCode(ExitCode code) {
    switch (code) {
        case ExitCode::StoppedByInterrupt:
            return SIGINT;
        case ExitCode::StoppedByTerminate:
            return SIGTERM;
#ifndef _WIN32
        case ExitCode::StoppedByHangUp:
            return SIGHUP;
        case ExitCode::StoppedByQuit:
            return SIGQUIT;
#endif
        default:
            return 0;
    }
}

}  // namespace zq::cli
