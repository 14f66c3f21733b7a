// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/end_requests.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#endif

namespace zq::app {

#ifndef Q_OS_WIN

namespace {

// The one thing the handler needs: where to put the signal.
std::atomic<int> signalPipe{-1};
// The handler only loads this atomic. A lock-free atomic may be used from a signal handler, and
// the assert stops the build wherever this one is not lock-free.
static_assert(std::atomic<int>::is_always_lock_free);

constexpr std::array<int, 2> kCaught{SIGTERM, SIGHUP};
// Holds the earlier action for each entry of kCaught, index for index, so that the destructor can
// put it back.
std::array<struct sigaction, kCaught.size()> previous{};

extern "C" void putOnPipe(int signal) {
    // write may change errno while the interrupted code may be reading it. Saving and restoring
    // errno leaves the interrupted code unaffected.
    const int saved = errno;
    const int fd = signalPipe.load(std::memory_order_relaxed);
    if (fd >= 0) {
        // Only the low byte of the signal number travels through the pipe, and SIGTERM and SIGHUP
        // both fit in it.
        const auto byte = static_cast<unsigned char>(signal);
        // A full pipe drops the signal: dozens are already waiting to be seen.
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = saved;
}

}  // namespace

EndRequests::EndRequests(QObject* parent) : QObject(parent) {
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(gui, &QGuiApplication::commitDataRequest, this, &EndRequests::sessionEnding,
                Qt::DirectConnection);
    int ends[2];
    // If the pipe cannot be made, no handler is installed and only the session's end is told.
    // Non-blocking keeps the handler from stalling on a full pipe, and close-on-exec keeps the
    // pipe out of started programs.
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
    readEnd_ = ends[0];
    writeEnd_ = ends[1];
    // The write end is published before the handlers are installed, so a signal that comes at once
    // already finds the pipe.
    signalPipe.store(writeEnd_);
    notifier_ = new QSocketNotifier(readEnd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &EndRequests::takeSignals);
    struct sigaction action {};
    action.sa_handler = putOnPipe;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls go on: the window acts on the signal from its event loop.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kCaught.size(); ++i) ::sigaction(kCaught[i], &action, &previous[i]);
    installed_ = true;
}

EndRequests::~EndRequests() {
    if (installed_) {
        for (std::size_t i = 0; i < kCaught.size(); ++i)
            ::sigaction(kCaught[i], &previous[i], nullptr);
    }
    // The handlers are restored and the pipe is unpublished before the descriptors close, so the
    // handler never writes to a closed descriptor.
    signalPipe.store(-1);
    delete notifier_;
    if (readEnd_ >= 0) ::close(readEnd_);
    if (writeEnd_ >= 0) ::close(writeEnd_);
}

void EndRequests::takeSignals() {
    unsigned char bytes[64];
    for (;;) {
        const ssize_t got = ::read(readEnd_, bytes, sizeof bytes);
        if (got < 0 && errno == EINTR) continue;
        // Reading goes on until the non-blocking pipe is empty or closed, taking up to 64 bytes
        // per read. One notifier activation therefore takes every waiting signal.
        if (got <= 0) return;
        for (ssize_t i = 0; i < got; ++i) emit signalled(bytes[i]);
    }
}

#else

// Here only the session's end is connected. No pipe or handler exists, and takeSignals does
// nothing.
EndRequests::EndRequests(QObject* parent) : QObject(parent) {
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(gui, &QGuiApplication::commitDataRequest, this, &EndRequests::sessionEnding,
                Qt::DirectConnection);
}

EndRequests::~EndRequests() = default;

void EndRequests::takeSignals() {}

#endif

}  // namespace zq::app
