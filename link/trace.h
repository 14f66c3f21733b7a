// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/clock.h"
#include "link/serial_link.h"

#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <QStringView>

#include <cstdint>

namespace zq::link {

// A record of every byte between the utility and the radio with its time, one line per event,
// written as it happens so that it survives a crash:
//
//    0.000 > 02
//    0.312 < 06
//   12.427 < 57 00 10 08 00 25 01 40 00 25 01 40
//   12.500 # open /dev/ttyUSB0
//
// Times are seconds since the trace began. ">" is a byte towards the radio, "<" bytes from it,
// whichever side writes the trace; so the utility's trace and the emulator's line up. "#"
// lines are notes.
class Trace {
  public:
    Trace(QIODevice& out, const Clock& clock);

    void toRadio(QByteArrayView bytes);
    void fromRadio(QByteArrayView bytes);
    void note(QStringView text);
    // Whether every line went out; a line the device refused (a full disk) is lost, and the
    // transfer goes on: it is told at the end, never by stopping a write halfway.
    bool complete() const { return complete_; }

    // One line as written, without its line end; `marker` is '>', '<' or '#'.
    static QString formatLine(std::uint32_t elapsedMs, char marker, QStringView text);
    static QString hexBytes(QByteArrayView bytes);

  private:
    void write(char marker, QStringView text);

    QIODevice& out_;
    const Clock& clock_;
    std::uint32_t start_;
    bool complete_ = true;
};

// A link that records its traffic in a Trace and otherwise passes everything through. Bytes the
// inner link could not send are noted as such; empty takes are recorded as a bare "<"; notes
// become "#" lines.
class TracingLink final : public SerialLink {
  public:
    TracingLink(SerialLink& inner, Trace& trace);

    bool open() override;
    void close() override;
    bool isOpen() const override { return inner_.isOpen(); }
    void setPortNumber(int n) override { inner_.setPortNumber(n); }
    bool sendByte(std::uint8_t byte) override;
    QByteArray takeAll() override;
    void note(const QString& text) override;

  private:
    SerialLink& inner_;
    Trace& trace_;
};

}  // namespace zq::link
