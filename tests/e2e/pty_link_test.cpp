// SPDX-License-Identifier: GPL-3.0-or-later
// The real serial port against the emulator on a pseudo-terminal, served from a thread.

#include "codec/memory_map.h"
#include "e2e_support.h"
#include "sim/pty_radio.h"
#include "tests/support/radio_on_pty.h"
#include "tests/support/temp_folder.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <thread>

using namespace zq;
using namespace zq::e2e;

namespace {

class PtyLink : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(radio.start(folder.file("radio")), "");
        port.setDevice(folder.file("radio"));
    }
    void stopRadio() { radio.stop(); }

    TempFolder folder;
    link::RealClock clock;
    test_support::RadioOnPty radio;
    link::PortLink port;
};

}  // namespace

TEST_F(PtyLink, HandshakeOnTheProtocolsPacing) {
    ASSERT_TRUE(port.open()) << port.lastError().toStdString();
    EXPECT_EQ(port.deviceName(), folder.file("radio"));
    EXPECT_TRUE(link::programHandshake(port, clock, link::kTransferByteDelayMs));
}

TEST_F(PtyLink, WrittenBlockReadsBack) {
    ASSERT_TRUE(port.open()) << port.lastError().toStdString();
    ASSERT_TRUE(link::programHandshake(port, clock, 2));

    const QByteArray data = QByteArray::fromHex("00 25 61 13 00 25 61 13");
    const QByteArray write = QByteArray::fromHex("57 01 00 08") + data;
    EXPECT_EQ(exchange(port, clock, write, 1, 20), QByteArray::fromHex("06"));
    const QByteArray reply = exchange(port, clock, QByteArray::fromHex("52 01 00 08"), 1, 30);
    EXPECT_EQ(reply, QByteArray::fromHex("57 01 00 08") + data);

    stopRadio();
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(radio.emulator().image().data()) + 0x100, 8),
              data);
}

TEST_F(PtyLink, PortClosesWhenTheRadioGoesAway) {
    ASSERT_TRUE(port.open()) << port.lastError().toStdString();
    ASSERT_TRUE(link::programHandshake(port, clock, 2));
    port.sendByte('R');
    stopRadio();  // the other end of the terminal closes mid-frame

    // The port reports the loss once and is closed, rather than reporting it over and over.
    clock.waitMs(50);
    EXPECT_FALSE(port.isOpen());
    EXPECT_LE(port.portErrorCount(), 3);
    EXPECT_FALSE(port.lastError().isEmpty());
    EXPECT_TRUE(port.takeAll().isEmpty());
    EXPECT_FALSE(port.sendByte(0x00));
    EXPECT_FALSE(port.open());  // the device is gone
}

TEST_F(PtyLink, LossIsNoticedByATakeWithoutAnEventLoop) {
    ASSERT_TRUE(port.open()) << port.lastError().toStdString();
    stopRadio();
    EXPECT_TRUE(port.takeAll().isEmpty());
    EXPECT_FALSE(port.isOpen());
}

TEST_F(PtyLink, TakeSeesBytesWithoutAnEventLoop) {
    ASSERT_TRUE(port.open()) << port.lastError().toStdString();
    port.sendByte(0x02);
    // No event loop runs while this thread sleeps; the take must still find the answer.
    for (const char letter : QByteArray("PROGRAM"))
        port.sendByte(static_cast<std::uint8_t>(letter));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(port.takeAll(), QByteArray::fromHex("06"));
}

// The window starts a transfer from an event handler, and a take reads the driver itself. When
// the port's own notifier is due in the same round of the event loop, it runs after the handler
// and finds the bytes gone: the port must stay open and keep talking to the radio.
TEST_F(PtyLink, TakeInsideAnEventHandlerKeepsThePort) {
    ASSERT_TRUE(port.open()) << port.lastError().toStdString();
    for (const char byte : QByteArray("\x02PROGRAM"))
        port.sendByte(static_cast<std::uint8_t>(byte));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the radio's 0x06 is waiting
    QByteArray taken;
    QTimer::singleShot(0, [&] { taken = port.takeAll(); });
    clock.waitMs(50);
    EXPECT_EQ(taken, QByteArray::fromHex("06"));
    EXPECT_TRUE(port.isOpen());
    EXPECT_EQ(port.portErrorCount(), 0) << port.lastError().toStdString();
    EXPECT_TRUE(link::programHandshake(port, clock, 2));
}

TEST_F(PtyLink, SecondOpenOfTheSameDeviceIsRefused) {
    ASSERT_TRUE(port.open()) << port.lastError().toStdString();
    link::PortLink second;
    second.setDevice(folder.file("radio"));
    EXPECT_FALSE(second.open());
    EXPECT_FALSE(second.lastError().isEmpty());
}

// More bytes than the terminal holds, sent while the radio reads nothing: the port keeps what
// the terminal refuses and hands it on, in order and after what went before, once the radio
// reads again. Sixty-four passes over the whole memory, each with other data: a byte lost or
// overtaken would shift the frames and leave other data in the image.
TEST(PtyLinkBacklog, BytesTheTerminalCannotHoldYetArriveInOrder) {
    test_support::TempFolder folder;
    link::RealClock clock;
    sim::RadioEmulator radio;
    sim::PtyRadio pty(radio, clock);
    ASSERT_EQ(pty.open(folder.file("radio")), "");
    link::PortLink port;
    port.setDevice(folder.file("radio"));
    ASSERT_TRUE(port.open()) << port.lastError().toStdString();

    constexpr int kPasses = 64;
    constexpr int kBlocks = sim::kImageSize / codec::kBlockLength;
    QByteArray bytes("\x02PROGRAM\x02\x06");
    for (int pass = 0; pass < kPasses; ++pass) {
        for (int block = 0; block < kBlocks; ++block) {
            codec::Block data;
            data.fill(static_cast<std::uint8_t>(pass + block));
            bytes += codec::writeFrame(static_cast<quint16>(block * codec::kBlockLength), data);
        }
    }
    for (const char byte : bytes) ASSERT_TRUE(port.sendByte(static_cast<std::uint8_t>(byte)));

    std::thread server([&] { pty.run(); });
    // Two answers to the handshake, one to each frame.
    const qsizetype expected = 2 + kPasses * kBlocks;
    qsizetype answers = 0;
    for (int round = 0; round < 500 && answers < expected; ++round) {
        clock.waitMs(10);
        answers += port.takeAll().count(char(codec::kAck));
    }
    pty.requestStop();
    server.join();

    EXPECT_EQ(answers, expected);
    EXPECT_EQ(radio.blocksThisSession(), kPasses * kBlocks);
    for (int at = 0; at < sim::kImageSize; ++at)
        ASSERT_EQ(radio.image()[static_cast<std::size_t>(at)],
                  static_cast<std::uint8_t>(kPasses - 1 + at / codec::kBlockLength))
            << at;
}
