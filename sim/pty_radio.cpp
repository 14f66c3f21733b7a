// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/pty_radio.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace zq::sim {

namespace {

// Reads errno when called, so it must come straight after the failing call, before anything else
// can change errno.
QString systemError(const char* what) {
    return QStringLiteral("%1: %2").arg(QLatin1String(what),
                                        QString::fromLocal8Bit(std::strerror(errno)));
}

// Resets the descriptor to -1, so close() can run any number of times (and again from the
// destructor) without closing a number twice.
void closeFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

}  // namespace

PtyRadio::PtyRadio(RadioEmulator& radio, const link::Clock& clock, link::Trace* trace)
    : schedule_(radio, clock, trace) {}

PtyRadio::~PtyRadio() {
    close();
}

// Starts with close(), so a second open() drops the previous terminal and link. A failure part way
// returns at once and leaves what was already opened to close() or the destructor.
QString PtyRadio::open(const QString& linkPath) {
    close();
    // The pipe is non-blocking so requestStop() never blocks in a signal handler; when the pipe is
    // full, the bytes already in it wake poll() anyway.
    if (::pipe2(stopPipe_, O_CLOEXEC | O_NONBLOCK) != 0) return systemError("pipe");

    // O_NOCTTY keeps the terminal from becoming this process's controlling terminal.
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0) return systemError("posix_openpt");
    // The device behind ptsname() can only be opened once grantpt() and unlockpt() have succeeded.
    if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return systemError("unlockpt");
    const char* name = ::ptsname(master_);
    if (!name) return systemError("ptsname");
    devicePath_ = QString::fromLocal8Bit(name);
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);

    // Holding the device open keeps the master from reporting a hang-up while no program has
    // it open; the settings made here are what a program finds that does not set its own.
    slave_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave_ < 0) return systemError("open terminal");
    termios settings{};
    if (::tcgetattr(slave_, &settings) != 0) return systemError("tcgetattr");
    ::cfmakeraw(&settings);
    ::cfsetispeed(&settings, B9600);
    ::cfsetospeed(&settings, B9600);
    // Raw mode with no echo or line editing, so every frame byte passes through unchanged; the
    // 9600 baud only matters to a program that reads the speed back.
    if (::tcsetattr(slave_, TCSANOW, &settings) != 0) return systemError("tcsetattr");

    // An existing symbolic link is taken as stale from an earlier run and replaced; any other kind
    // of file at that path is refused and left alone.
    if (!linkPath.isEmpty()) {
        const QFileInfo existing(linkPath);
        if (existing.isSymLink()) {
            QFile::remove(linkPath);
        } else if (existing.exists()) {
            return QStringLiteral("%1 exists and is not a symbolic link").arg(linkPath);
        }
        if (::symlink(name, QFile::encodeName(linkPath).constData()) != 0)
            return systemError("symlink");
        linkPath_ = linkPath;
    }
    return {};
}

// The link is removed only while it still points at this terminal, so a link that another instance
// has since pointed elsewhere survives.
void PtyRadio::close() {
    if (!linkPath_.isEmpty() && QFileInfo(linkPath_).symLinkTarget() == devicePath_)
        QFile::remove(linkPath_);
    linkPath_.clear();
    closeFd(slave_);
    closeFd(master_);
    closeFd(stopPipe_[0]);
    closeFd(stopPipe_[1]);
    schedule_.clear();
    unwritten_.clear();
}

// Does nothing before open(); afterwards one byte in the pipe is enough, and repeated calls only
// add bytes.
void PtyRadio::requestStop() {
    if (stopPipe_[1] < 0) return;
    const char byte = 0;
    [[maybe_unused]] const auto written = ::write(stopPipe_[1], &byte, 1);
}

// Returns true only through the stop pipe; a poll error other than EINTR, an error or invalid
// state on the master, or a failed read returns false.
bool PtyRadio::run() {
    if (master_ < 0) return false;
    for (;;) {
        // POLLOUT is asked for only while answer bytes are waiting; asking for it always would
        // wake poll() at once whenever the terminal can take data, and the loop would spin.
        pollfd fds[2] = {{master_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
        if (!unwritten_.isEmpty()) fds[0].events |= POLLOUT;
        // The timeout from the schedule wakes the loop when a delayed answer falls due, even if no
        // byte arrives.
        const int ready = ::poll(fds, 2, schedule_.msUntilDue());
        if (ready < 0) {
            // A signal interrupted poll(); the loop polls again and then finds the byte the
            // handler wrote to the stop pipe.
            if (errno == EINTR) continue;
            return false;
        }
        // The stop pipe is checked before the terminal, so a stop wins even while input is
        // waiting.
        if (fds[1].revents != 0) return true;
        // POLLHUP does not end the loop; the held device handle keeps the master from reporting a
        // hang-up while the utility has the device closed.
        if (fds[0].revents & (POLLERR | POLLNVAL)) return false;
        if (fds[0].revents & POLLIN) {
            char buffer[256];
            // The master is non-blocking, so EAGAIN here just means another wake-up found nothing
            // to read, and EINTR means a signal; neither is an error.
            const auto count = ::read(master_, buffer, sizeof buffer);
            if (count > 0) {
                schedule_.receive(QByteArray(buffer, static_cast<qsizetype>(count)));
            } else if (count < 0 && errno != EAGAIN && errno != EINTR) {
                return false;
            }
        }
        // Runs on every wake-up, including a timeout with no input, so delayed answers go out when
        // due.
        flushDue();
    }
}

// New answers are appended behind the bytes still waiting, so the order of replies is kept when
// the terminal falls behind.
void PtyRadio::flushDue() {
    unwritten_ += schedule_.takeDue();
    while (!unwritten_.isEmpty()) {
        const auto written =
            ::write(master_, unwritten_.constData(), static_cast<size_t>(unwritten_.size()));
        // A partial write removes only what was taken; the rest stays in unwritten_ for the next
        // pass.
        if (written <= 0) break;  // the terminal is full; poll says when it takes more
        unwritten_.remove(0, static_cast<qsizetype>(written));
    }
}

}  // namespace zq::sim
