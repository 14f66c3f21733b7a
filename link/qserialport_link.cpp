// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/qserialport_link.h"
#include "link/port_check_text.h"
#include "link/serial_device.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaObject>

#ifdef Q_OS_UNIX
#include <poll.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>
#include <cstddef>
#endif

namespace zq::link {

namespace {

constexpr qint32 kBaudRate = 9600;
// A take drains the driver in chunks; at 9600 baud a handful of rounds is plenty.
constexpr int kMaxDrainRounds = 64;

// Where the port's handle is a file descriptor, bytes go to it and come from it directly.
#ifdef Q_OS_UNIX
// More than a second of the line at 9600 baud: one read takes all there is.
constexpr std::size_t kReadChunk = 4096;

// The fast paths below talk to the descriptor behind the port's back. When they give up, the
// port takes over and describes what went wrong from errno, as it always has; errno is left as
// the fast path found it, so that the message a user sees does not depend on which path ran.
class ErrnoKeeper {
  public:
    ErrnoKeeper() : saved_(errno) {}
    ~ErrnoKeeper() { errno = saved_; }
    ErrnoKeeper(const ErrnoKeeper&) = delete;
    ErrnoKeeper& operator=(const ErrnoKeeper&) = delete;

  private:
    int saved_;
};

bool writeOneByte(int fd, char byte) {
    const ErrnoKeeper keeper;
    for (;;) {
        const ssize_t written = ::write(fd, &byte, 1);
        if (written == 1) return true;
        if (written < 0 && errno == EINTR) continue;
        return false;
    }
}

// Appends what the driver holds to `bytes`; false when the port has to find out why it could
// not be read. The poll also waits for bytes the terminal is still passing on, and tells a
// device that went away (which would read as empty) from one that has nothing: most takes find
// nothing, and cost that one call.
bool readWaiting(int fd, QByteArray& bytes) {
    const ErrnoKeeper keeper;
    pollfd ready{fd, POLLIN, 0};
    int count = 0;
    do {
        count = ::poll(&ready, 1, 0);
    } while (count < 0 && errno == EINTR);
    if (count < 0 || (ready.revents & (POLLERR | POLLHUP | POLLNVAL))) return false;
    if (count == 0) return true;
    char chunk[kReadChunk];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got > 0) bytes.append(chunk, static_cast<qsizetype>(got));
        if (got >= 0 && static_cast<std::size_t>(got) < sizeof chunk) return true;
        if (got < 0 && errno != EINTR) return errno == EAGAIN;
    }
}

// The lock on the device itself (its inode), whatever path it was opened by; it goes with the
// descriptor when the port is closed or the program ends. False only when someone else holds
// it; a device that cannot be locked at all is used as before.
bool lockDevice(int fd) {
    const ErrnoKeeper keeper;
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result == 0 || errno != EWOULDBLOCK;
}

// Whether the device behind `fd` is still there: it has not hung up and reports no error.
bool deviceStillThere(int fd) {
    const ErrnoKeeper keeper;
    pollfd state{fd, POLLIN, 0};
    int count = 0;
    do {
        count = ::poll(&state, 1, 0);
    } while (count < 0 && errno == EINTR);
    return count >= 0 && (state.revents & (POLLERR | POLLHUP | POLLNVAL)) == 0;
}
#endif

// Whether this user may read and write the device (so that a refusal is not about rights).
bool mayUse(const QString& device) {
#ifdef Q_OS_UNIX
    return QFileInfo::exists(device) &&
           ::access(QFile::encodeName(device).constData(), R_OK | W_OK) == 0;
#else
    return QFileInfo::exists(device);
#endif
}

// The device's real path: the serial port class names its lock file after the path it opens,
// so two links to one device must open it by one name.
QString realDevicePath(const QString& device) {
    const QString canonical = QFileInfo(device).canonicalFilePath();
    return canonical.isEmpty() ? device : canonical;
}

}  // namespace

QSerialPortLink::QSerialPortLink(PortMap map) : map_(std::move(map)) {
    QObject::connect(&port_, &QSerialPort::errorOccurred, &port_,
                     [this](QSerialPort::SerialPortError error) { onPortError(error); });
}

QSerialPortLink::~QSerialPortLink() {
    QObject::disconnect(&port_, nullptr, nullptr, nullptr);
    if (port_.isOpen()) port_.close();
}

void QSerialPortLink::setDevice(const QString& device) {
    if (isOpen()) return;
    device_ = device.isEmpty() ? QString() : map_.resolve(device);
}

QString QSerialPortLink::deviceName() const {
    return device_.isEmpty() ? map_.deviceFor(portNumber_) : device_;
}

bool QSerialPortLink::open() {
    if (failed_) closeFailedPort();
    if (port_.isOpen()) return true;

    const QString device = deviceName();
    refusedAsBusy_ = false;
#ifdef Q_OS_UNIX
    // The radio is on a serial line: the console, a virtual console or a file is never opened as
    // one (the serial port class would turn the console into a raw line and send it the bytes).
    if (portKindOf(device) == PortKind::NotSerial) {
        lastError_ = notSerialText(device, i18n::Reader::CommandLine);
        return false;
    }
#endif
    port_.setPortName(realDevicePath(device));
    port_.setBaudRate(kBaudRate);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!port_.open(QIODevice::ReadWrite)) {
        lastError_ = QStringLiteral("%1: %2").arg(device, port_.errorString());
        // A device this user may open that still refuses: the serial port class found its lock
        // file taken, so another program has it.
        refusedAsBusy_ = port_.error() == QSerialPort::PermissionError && mayUse(device);
        port_.clearError();
        return false;
    }
#ifdef Q_OS_UNIX
    // A terminal the numbers did not tell about must answer as a serial line (a pseudo-terminal
    // was known by its numbers).
    if (portKindOf(device) == PortKind::AskDevice && !answersAsSerialLine(port_.handle())) {
        port_.close();
        port_.clearError();
        lastError_ = notSerialText(device, i18n::Reader::CommandLine);
        return false;
    }
    if (!lockDevice(port_.handle())) {
        port_.close();
        port_.clearError();
        refusedAsBusy_ = true;
        lastError_ = QStringLiteral("%1: the device is in use").arg(device);
        return false;
    }
#endif
    // Programming cables draw their power from DTR; RTS stays low. A pseudo-terminal has neither
    // line and refuses both, which does no harm.
    port_.setDataTerminalReady(true);
    port_.setRequestToSend(false);
    port_.clearError();
    lastError_.clear();
    return true;
}

void QSerialPortLink::close() {
    if (port_.isOpen()) port_.close();
    port_.clearError();
    failed_ = false;
}

bool QSerialPortLink::isOpen() const {
    return port_.isOpen() && !failed_;
}

void QSerialPortLink::setPortNumber(int n) {
    if (isOpen() || n < 1) return;
    portNumber_ = n;
}

bool QSerialPortLink::sendByte(std::uint8_t byte) {
    if (failed_) closeFailedPort();
    if (!port_.isOpen()) return false;
    const char data = static_cast<char>(byte);
    // Straight to the driver: one system call. The port's own way (into its buffer, then a poll
    // and the write, and a write notifier that wakes the next wait once more) takes several, for
    // each of the hundreds of bytes of a transfer. Bytes the port still holds go first, so that
    // nothing overtakes them.
#ifdef Q_OS_UNIX
    if (port_.bytesToWrite() == 0 && writeOneByte(port_.handle(), data)) return true;
#endif
    // The driver did not take it (full, or the device is gone): the port keeps the byte for later
    // or reports the error its usual way.
    if (port_.write(&data, 1) != 1) return false;
    // Hand the byte to the driver now, so that the pause that follows is measured from here.
    // Not flush(): it also waits until the byte has left the line (tcdrain), which would add a
    // character time at 9600 baud to every pause.
    port_.waitForBytesWritten(0);
    if (port_.error() == QSerialPort::TimeoutError) port_.clearError();
    return !failed_;
}

QByteArray QSerialPortLink::takeAll() {
    if (failed_) closeFailedPort();
    if (!port_.isOpen()) return {};
    // What the port fetched during a wait's event loop arrived first; then, read directly, what
    // the driver holds now (no event loop need have run since it arrived): one poll, and one read
    // when something came, where polling until the driver is empty took three calls.
    QByteArray bytes = port_.readAll();
#ifdef Q_OS_UNIX
    if (readWaiting(port_.handle(), bytes)) return bytes;
#endif
    // The device is gone or refuses (a cable pulled, the emulator closed): the port reads it its
    // own way, which reports the loss.
    int rounds = 0;
    while (rounds++ < kMaxDrainRounds && !failed_ && port_.waitForReadyRead(0)) continue;
    // An empty poll reports a time-out; that is no error of the port.
    if (port_.error() == QSerialPort::TimeoutError) port_.clearError();
    bytes += port_.readAll();
    if (failed_) closeFailedPort();
    return bytes;
}

void QSerialPortLink::onPortError(QSerialPort::SerialPortError error) {
    if (error == QSerialPort::NoError || error == QSerialPort::TimeoutError) return;
    if (error == QSerialPort::UnsupportedOperationError) return;  // DTR/RTS on a pty
#ifdef Q_OS_UNIX
    // A take reads the driver itself. When it does so inside an event handler, the port's own
    // read notifier may still be due from the same round of the event loop; it then finds the
    // bytes gone, reads nothing and reports that as a read or resource error. The device is
    // still there, and closing the port for it would cut the next transfer off from the radio.
    const bool readFailure = error == QSerialPort::ReadError || error == QSerialPort::ResourceError;
    if (readFailure && port_.isOpen() && deviceStillThere(port_.handle())) {
        port_.clearError();
        return;
    }
#endif
    ++portErrorCount_;
    lastError_ = QStringLiteral("%1: %2").arg(port_.portName(), port_.errorString());
    if (error != QSerialPort::ReadError && error != QSerialPort::ResourceError) return;
    failed_ = true;
    // The error may come from inside the port's own notifier; closing from there would pull
    // the notifier from under it, so the close runs as soon as control is back in the loop,
    // or at the next operation on the link, whichever comes first.
    if (!closeQueued_) {
        closeQueued_ = true;
        QMetaObject::invokeMethod(
            &port_,
            [this] {
                closeQueued_ = false;
                if (failed_) closeFailedPort();
            },
            Qt::QueuedConnection);
    }
}

void QSerialPortLink::closeFailedPort() {
    failed_ = false;
    if (port_.isOpen()) port_.close();
    port_.clearError();
}

}  // namespace zq::link
