// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/trace.h"

#include <QFileDevice>

namespace zq::link {

// Times in the trace count from this construction, not from the clock's zero.
Trace::Trace(QIODevice& out, const Clock& clock)
    : out_(out), clock_(clock), start_(clock.tickCount()) {}

void Trace::toRadio(QByteArrayView bytes) {
    write('>', hexBytes(bytes));
}

void Trace::fromRadio(QByteArrayView bytes) {
    write('<', hexBytes(bytes));
}

void Trace::note(QStringView text) {
    write('#', text);
}

QString Trace::formatLine(std::uint32_t elapsedMs, char marker, QStringView text) {
    // Seconds are right-aligned in four columns and milliseconds zero-padded to three. For
    // example, 12427 ms with '<' gives "  12.427 <".
    QString line = QStringLiteral("%1.%2 %3")
                       .arg(elapsedMs / 1000, 4)
                       .arg(elapsedMs % 1000, 3, 10, QLatin1Char('0'))
                       .arg(QLatin1Char(marker));
    // Empty text leaves the bare marker, as for a take that got nothing.
    if (!text.isEmpty()) line += u' ' + text.toString();
    return line;
}

QString Trace::hexBytes(QByteArrayView bytes) {
    // Bytes print in uppercase hex separated by spaces, so 0x0a 0xff gives "0A FF".
    return QString::fromLatin1(bytes.toByteArray().toHex(' ')).toUpper();
}

void Trace::write(char marker, QStringView text) {
    // ticksBetween keeps elapsed times right across a wrap of the tick counter.
    const QString line = formatLine(ticksBetween(start_, clock_.tickCount()), marker, text);
    const QByteArray bytes = line.toUtf8() + '\n';
    // A short write only marks the trace incomplete; later lines are still attempted.
    if (out_.write(bytes) != bytes.size()) complete_ = false;
    // A trace is read after something went wrong; keep it on disk line by line.
    if (auto* file = qobject_cast<QFileDevice*>(&out_); file && !file->flush()) complete_ = false;
}

TracingLink::TracingLink(SerialLink& inner, Trace& trace) : inner_(inner), trace_(trace) {}

bool TracingLink::open() {
    const bool opened = inner_.open();
    // The note is written after the attempt so that it can say how the open turned out.
    trace_.note(opened ? u"open" : u"open failed");
    return opened;
}

void TracingLink::close() {
    inner_.close();
    trace_.note(u"close");
}

bool TracingLink::sendByte(std::uint8_t byte) {
    const bool sent = inner_.sendByte(byte);
    const char data = static_cast<char>(byte);
    // A byte the inner link refused becomes a note such as "not sent: 02", not a ">" line.
    if (sent)
        trace_.toRadio(QByteArrayView(&data, 1));
    else
        trace_.note(QStringLiteral("not sent: %1").arg(Trace::hexBytes(QByteArrayView(&data, 1))));
    return sent;
}

QByteArray TracingLink::takeAll() {
    QByteArray bytes = inner_.takeAll();
    trace_.fromRadio(bytes);
    return bytes;
}

void TracingLink::note(const QString& text) {
    // The note goes to the inner link first, then into this trace.
    inner_.note(text);
    trace_.note(text);
}

}  // namespace zq::link
