// SPDX-License-Identifier: GPL-3.0-or-later
// zq572-sim as users run it: a separate process, stopped with a signal.

#include "e2e_support.h"
#include "sim/radio_image.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace zq;
using namespace zq::e2e;

TEST(SimProgram, ServesAnImageAndSavesItOnTermination) {
    TempFolder folder;
    sim::RadioImage image{};
    // Each byte holds its own address, truncated to 8 bits, so a read at 0x0008 returns 08 through
    // 0F.
    for (int i = 0; i < sim::kImageSize; ++i)
        image[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    ASSERT_EQ(sim::saveImage(image, folder.file("in.bin")), "");

    QProcess simulator;
    ASSERT_TRUE(startSimulator(
        simulator, {"--link", folder.file("radio"), "--image", folder.file("in.bin"), "--save",
                    folder.file("out.bin"), "--trace", folder.file("trace.txt")}))
        << simulator.readAllStandardError().toStdString();

    link::RealClock clock;
    link::PortLink port;
    port.setDevice(folder.file("radio"));
    ASSERT_TRUE(port.open()) << port.lastError().toStdString();
    ASSERT_TRUE(link::programHandshake(port, clock, 2));
    // The read comes back as the header echoed as 'W', followed by the image bytes at 0x0008.
    EXPECT_EQ(exchange(port, clock, QByteArray::fromHex("52 00 08 08"), 1, 30),
              QByteArray::fromHex("57 00 08 08 08 09 0A 0B 0C 0D 0E 0F"));
    // Writing the last block changes the image that the simulator must save on exit.
    EXPECT_EQ(
        exchange(port, clock, QByteArray::fromHex("57 03 F8 08 01 02 03 04 05 06 07 08"), 1, 30),
        QByteArray::fromHex("06"));
    // The port is closed before the simulator is stopped, so that losing the device does not
    // disturb the test.
    port.close();

    // On Unix, terminate sends SIGTERM. The simulator must handle it, save, and exit normally with
    // status 0.
    simulator.terminate();
    ASSERT_TRUE(simulator.waitForFinished(5000));
    EXPECT_EQ(simulator.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(simulator.exitCode(), 0) << simulator.readAllStandardError().toStdString();

    // The expected image gets the eight written bytes, 01 through 08, at 0x3F8.
    for (int i = 0; i < 8; ++i)
        image[0x3F8 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i + 1);
    const auto saved = sim::loadImage(folder.file("out.bin"));
    ASSERT_TRUE(saved.image) << saved.error.toStdString();
    EXPECT_EQ(*saved.image, image);
    EXPECT_FALSE(QFileInfo(folder.file("radio")).isSymLink());  // the link is gone with the radio

    const QString trace = QString::fromUtf8(folder.read("trace.txt"));
    // Each traced byte sits on its own line after a right-aligned time with three decimals. '>'
    // marks bytes reaching the simulator, as here the handshake's leading 02, and '<' marks the
    // simulator's replies.
    EXPECT_TRUE(trace.contains(
        QRegularExpression(R"(^ +\d+\.\d{3} > 02$)", QRegularExpression::MultilineOption)));
    EXPECT_TRUE(trace.contains(" < 57 00 08 08 08 09 0A 0B 0C 0D 0E 0F\n"));
}

TEST(SimProgram, CommandLineMistakes) {
    TempFolder folder;
    folder.write("occupied", "a file, not a link");
    folder.write("short.bin", "too short");
    // A trace is never written through a link: its target is left as it was.
    folder.write("precious", "precious");
    ASSERT_TRUE(QFile::link(folder.file("precious"), folder.file("linked.trace")));
    // Status 1 marks failures while running: a linked or unwritable trace, a short image, or an
    // occupied link path. Status 2 marks bad usage. Because --demo with a short image gives 2, the
    // usage error is found before the image is read.
    const std::pair<QStringList, int> cases[] = {
        {{"--trace", folder.file("linked.trace")}, 1},
        {{"--trace", "/dev/full"}, 1},
        {{"--nak-at", "zero"}, 2},
        {{"--demo", "--image", folder.file("short.bin")}, 2},
        {{"--image", folder.file("short.bin")}, 1},
        {{"--link", folder.file("occupied")}, 1},
    };
    for (const auto& [arguments, status] : cases) {
        QProcess simulator;
        simulator.start(QStringLiteral(ZQ572_SIM_PROGRAM), arguments);
        ASSERT_TRUE(simulator.waitForFinished(5000)) << arguments.join(' ').toStdString();
        EXPECT_EQ(simulator.exitCode(), status) << arguments.join(' ').toStdString();
        // Every error message starts with the program's name.
        EXPECT_TRUE(simulator.readAllStandardError().startsWith("zq572-sim: "));
    }
    // Neither refused path may be overwritten, including the target of the linked trace.
    EXPECT_EQ(folder.read("occupied"), "a file, not a link");
    EXPECT_EQ(folder.read("precious"), "precious");
}
