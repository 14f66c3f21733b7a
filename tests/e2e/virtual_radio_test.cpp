// SPDX-License-Identifier: GPL-3.0-or-later
// The emulator as the scripted radio of virtual-clock tests: the way the transfer tests use it.

#include "link/handshake.h"
#include "link/link_session.h"
#include "link/testing/fake_radio_link.h"
#include "link/testing/virtual_clock.h"
#include "sim/radio_emulator.h"

#include <gtest/gtest.h>

using namespace zq::link;
using namespace zq::link::testing;
using zq::sim::RadioEmulator;

namespace {

class VirtualRadio : public ::testing::Test {
  protected:
    VirtualClock clock;
    RadioEmulator radio;
    // Each byte that the session sends reaches the emulator with its virtual time, and the
    // emulator's answer becomes what the link receives.
    FakeRadioLink link{
        clock, [this](std::uint8_t byte, std::uint32_t at) { return radio.receive(byte, at); }};
    LinkSession session{link, clock, kTransferByteDelayMs, {}};

    void SetUp() override {
        link.setReplyLatency(1, 1);  // about what 9600 baud takes
        link.open();
    }

    // The four request bytes go out 10 ms apart. Waiting 80 ms after the last one gives the
    // 12-byte reply time to arrive before take moves it into rxBuffer.
    void request(std::uint16_t address) {
        const std::uint8_t bytes[] = {'R', std::uint8_t(address >> 8), std::uint8_t(address & 0xFF),
                                      8};
        for (int i = 0; i < 4; ++i) {
            session.send(bytes[i]);
            session.wait(i < 3 ? 10 : 80);
        }
        session.take();
    }
};

}  // namespace

TEST_F(VirtualRadio, HandshakeThenReadABlock) {
    ASSERT_TRUE(programHandshake(session));
    request(0x03D0);
    // The reply echoes the header as 'W', then the default image's bytes at 0x03D0.
    EXPECT_EQ(session.rxBuffer, QByteArray::fromHex("57 03 D0 08 00 00 F8 37 30 31 33 50"));
    session.send(0x06);
    session.wait(10);
    session.take();
    EXPECT_TRUE(session.firstByteIs(0x06));
}

TEST_F(VirtualRadio, SilentRadioFailsTheHandshake) {
    zq::sim::RadioFaults faults;
    faults.silent = true;
    radio.setFaults(faults);
    // With the radio silent, no handshake answer ever arrives, so the handshake fails with nothing
    // received.
    EXPECT_FALSE(programHandshake(session));
    EXPECT_TRUE(session.rxBuffer.isEmpty());
}
