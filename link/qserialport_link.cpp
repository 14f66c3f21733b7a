#include "link/qserialport_link.h"

#include <QMetaObject>

namespace zq::link {

namespace {

constexpr qint32 kBaudRate = 9600;
// A take drains the driver in chunks; at 9600 baud a handful of rounds is plenty.
constexpr int kMaxDrainRounds = 64;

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
    port_.setPortName(device);
    port_.setBaudRate(kBaudRate);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!port_.open(QIODevice::ReadWrite)) {
        lastError_ = QStringLiteral("%1: %2").arg(device, port_.errorString());
        port_.clearError();
        return false;
    }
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
    // Reads what the driver holds now; no event loop need have run since it arrived.
    int rounds = 0;
    while (rounds++ < kMaxDrainRounds && !failed_ && port_.waitForReadyRead(0)) continue;
    // An empty poll reports a time-out; that is no error of the port.
    if (port_.error() == QSerialPort::TimeoutError) port_.clearError();
    QByteArray bytes = port_.readAll();
    if (failed_) closeFailedPort();
    return bytes;
}

void QSerialPortLink::onPortError(QSerialPort::SerialPortError error) {
    if (error == QSerialPort::NoError || error == QSerialPort::TimeoutError) return;
    if (error == QSerialPort::UnsupportedOperationError) return;  // DTR/RTS on a pty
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
