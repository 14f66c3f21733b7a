// The real serial port against the emulator on a pseudo-terminal, served from a thread.

#include "e2e_support.h"
#include "tests/support/radio_on_pty.h"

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
    link::QSerialPortLink port;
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

TEST_F(PtyLink, SecondOpenOfTheSameDeviceIsRefused) {
    ASSERT_TRUE(port.open()) << port.lastError().toStdString();
    link::QSerialPortLink second;
    second.setDevice(folder.file("radio"));
    EXPECT_FALSE(second.open());
    EXPECT_FALSE(second.lastError().isEmpty());
}
