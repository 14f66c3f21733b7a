// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/trace.h"
#include "link/testing/fake_radio_link.h"
#include "link/testing/virtual_clock.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace zq::link;
using namespace zq::link::testing;

TEST(Trace, LineFormat) {
    // Milliseconds are shown as seconds with three decimals, right-aligned to eight characters:
    // 12345 becomes "  12.345". With no text the trailing space is dropped, and a longer number
    // widens the field.
    EXPECT_EQ(Trace::formatLine(12345, '>', u"52"), "  12.345 > 52");
    EXPECT_EQ(Trace::formatLine(7, '<', u""), "   0.007 <");
    EXPECT_EQ(Trace::formatLine(12345678, '#', u"open"), "12345.678 # open");
    // Bytes are written as two uppercase hex digits each, separated by single spaces.
    EXPECT_EQ(Trace::hexBytes(QByteArray("\x57\x00\x10\x0a", 4)), "57 00 10 0A");
}

TEST(Trace, TracingLinkRecordsBothDirectionsWithTheirTimes) {
    VirtualClock clock(0xFFFFFF00u, 0);  // the trace counts from its own start across the wrap
    // The fake radio answers byte 06 with 06 31 and stays silent for any other byte.
    FakeRadioLink radio(clock, [](std::uint8_t byte, std::uint32_t) {
        return byte == 0x06 ? QByteArray("\x06\x31", 2) : QByteArray();
    });
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    Trace trace(out, clock);
    TracingLink link(radio, trace);

    // Sending while closed writes a "#" note, and the byte never reaches the radio.
    link.sendByte(0x52);  // not open: not sent
    link.open();
    // Starting 0x100 ticks before the wrap, the counter wraps 256 ms into this wait, while the
    // trace still shows 1.000.
    clock.waitMs(1000);
    link.sendByte(0x06);
    clock.waitMs(300);
    link.takeAll();
    // The second takeAll finds nothing, so its line is a bare "<".
    link.takeAll();
    link.close();

    EXPECT_EQ(QString::fromUtf8(out.data()),
              "   0.000 # not sent: 52\n"
              "   0.000 # open\n"
              "   1.000 > 06\n"
              "   1.300 < 06 31\n"
              "   1.300 <\n"
              "   1.300 # close\n");
}
