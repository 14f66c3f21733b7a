// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/port_map.h"
#include "tests/support/temp_folder.h"

#include <QElapsedTimer>
#include <QFile>

#include <sys/stat.h>

#include <functional>

#include <gtest/gtest.h>

using namespace zq::link;

// On other systems port n defaults to /dev/ttyUSB with n minus one, so port 1 gives ttyUSB0 and
// port 4 gives ttyUSB3; on Windows port 1 is simply COM1.
TEST(PortMap, DefaultsFollowThePlatformsNaming) {
    const PortMap map;
#ifdef Q_OS_WIN
    EXPECT_EQ(map.deviceFor(1), "COM1");
#else
    EXPECT_EQ(map.deviceFor(1), "/dev/ttyUSB0");
    EXPECT_EQ(map.deviceFor(4), "/dev/ttyUSB3");
#endif
}

// Thirteen lines go in and four entries come out: COM1, com2 (name matched without regard to case,
// spaces and the CR trimmed), COM4 and COM12; the comment, the empty value, COM0, the leading zero
// of COM03, COMX, LPT1, the plain text and the nameless line are all dropped.
TEST(PortMap, LinesMapPortsAndJunkIsIgnored) {
    const PortMap map = PortMap::fromText(
        u"# emulator and adapter\n"
        "COM1=/tmp/zq572-radio\n"
        "  com2 =  /dev/ttyACM0  \r\n"
        "COM3=\n"
        "COM0=/dev/null\n"
        "COM03=/dev/null\n"
        "COMX=/dev/null\n"
        "LPT1=/dev/lp0\n"
        "just text\n"
        "=/dev/null\n"
        "COM4=/dev/first\n"
        "COM4=/dev/second\n"
        "COM12=/dev/ttyS11");
    // COM4 appears twice but counts once, and the later line wins, which is why the count is four
    // and not five.
    EXPECT_EQ(map.entries().size(), 4u);
    EXPECT_EQ(map.deviceFor(1), "/tmp/zq572-radio");
    EXPECT_EQ(map.deviceFor(2), "/dev/ttyACM0");
    // COM3= names no device, so port 3 keeps its default rather than mapping to an empty string.
    EXPECT_EQ(map.deviceFor(3), PortMap::defaultDevice(3));
    EXPECT_EQ(map.deviceFor(4), "/dev/second");
    EXPECT_EQ(map.deviceFor(12), "/dev/ttyS11");
}

TEST(PortMap, FileBesideTheSettings) {
    zq::test_support::TempFolder folder;
    // A ports.conf that does not exist yet yields an empty map, not a failure.
    EXPECT_TRUE(PortMap::fromFile(folder.file("ports.conf")).entries().empty());
    folder.write("ports.conf", "COM2=/dev/pts/7\n");
    EXPECT_EQ(PortMap::fromFile(folder.file("ports.conf")).deviceFor(2), "/dev/pts/7");
}

#ifndef Q_OS_WIN
// resolve() sends COMn through the map regardless of case, gives unmapped COM3 its default
// ttyUSB2, keeps an absolute path, puts a bare name under /dev, takes a relative path against the
// working folder, and turns blank input into an empty string.
TEST(PortMap, NamesTypedByTheUser) {
    const PortMap map = PortMap::fromText(u"COM2=/tmp/radio");
    EXPECT_EQ(map.resolve("com2"), "/tmp/radio");
    EXPECT_EQ(map.resolve("COM3"), "/dev/ttyUSB2");
    EXPECT_EQ(map.resolve("/dev/pts/3"), "/dev/pts/3");
    EXPECT_EQ(map.resolve("ttyS0"), "/dev/ttyS0");
    EXPECT_EQ(map.resolve("sub/radio"), QDir::current().absoluteFilePath("sub/radio"));
    EXPECT_EQ(map.resolve("  "), "");
}
#else
// COMn is the system's COMn unless ports.conf says otherwise; a device name is used as typed.
TEST(PortMap, NamesTypedByTheUser) {
    const PortMap map = PortMap::fromText(u"COM2=COM7");
    EXPECT_EQ(map.resolve("com2"), "COM7");
    EXPECT_EQ(map.resolve("COM3"), "COM3");
    EXPECT_EQ(map.resolve("COM12"), "COM12");
    EXPECT_EQ(map.resolve(" \\\\.\\COM3 "), "\\\\.\\COM3");
    EXPECT_EQ(map.resolve("  "), "");
}
#endif

// Saving the port choices rewrites only the lines of the ports chosen, where they stood, and
// keeps what the user wrote around them.
TEST(PortMap, RewritingKeepsCommentsAndOtherPorts) {
    // Each case gives the file's text, the ports to set and the text expected back. In the second
    // case the first COM1 line is rewritten where it stood, the later COM1=/older is dropped, and
    // COM3, absent before, is appended at the end. In the third the commented line is kept and the
    // spaced lowercase line comes back in the COMn=device form.
    const struct {
        const char* original;
        std::map<int, QString> devices;
        const char* rewritten;
    } cases[] = {
        {"", {{1, "/dev/ttyUSB0"}}, "COM1=/dev/ttyUSB0\n"},
        {"# mine\nCOM2=/dev/ttyACM0\nCOM1=/old\n\nCOM1=/older\n",
         {{1, "/dev/ttyUSB4"}, {3, "/tmp/radio"}},
         "# mine\nCOM2=/dev/ttyACM0\nCOM1=/dev/ttyUSB4\n\nCOM3=/tmp/radio\n"},
        {"#COM1=/commented\ncom1 = /old", {{1, "/new"}}, "#COM1=/commented\nCOM1=/new\n"},
    };
    for (const auto& c : cases) {
        const QString text = PortMap::rewriteText(QString::fromUtf8(c.original), c.devices);
        EXPECT_EQ(text, QString::fromUtf8(c.rewritten)) << c.original;
        // The rewritten text must also parse back to every device that was set.
        for (const auto& [n, device] : c.devices)
            EXPECT_EQ(PortMap::fromText(text).deviceFor(n), device);
    }

    zq::test_support::TempFolder folder;
    QString error;
    ASSERT_TRUE(PortMap::rewriteFile(folder.file("ports.conf"), {{2, "/dev/ttyS0"}}, error))
        << error.toStdString();
    EXPECT_EQ(PortMap::fromFile(folder.file("ports.conf")).deviceFor(2), "/dev/ttyS0");
    // A folder that does not exist makes rewriteFile fail, and the error names the path.
    EXPECT_FALSE(PortMap::rewriteFile(folder.file("missing/ports.conf"), {{2, "x"}}, error));
    EXPECT_TRUE(error.contains("missing/ports.conf")) << error.toStdString();
}

#ifndef Q_OS_WIN
// ports.conf is read only as a regular file of its own, at once: a link, a pipe or an endless
// device gives the defaults and says why; the rewrite never writes through a link.
TEST(PortMap, OnlyARegularFileIsReadOrRewritten) {
    zq::test_support::TempFolder folder;
    const QString path = folder.file("ports.conf");
    folder.write("elsewhere", "COM1=/dev/elsewhere\n");
    // Four things stand where ports.conf should be: a link to a regular file, a named pipe, a link
    // to the endless /dev/zero, and a regular file one byte over 64 KiB.
    const std::function<void()> makers[] = {
        [&] { ASSERT_TRUE(QFile::link(folder.file("elsewhere"), path)); },
        [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); },
        [&] { ASSERT_TRUE(QFile::link("/dev/zero", path)); },
        [&] { folder.write("ports.conf", QByteArray(64 * 1024 + 1, '#')); },
    };
    for (const auto& make : makers) {
        QFile::remove(path);
        make();
        QElapsedTimer timer;
        timer.start();
        const PortMap map = PortMap::fromFile(path);
        // The five-second bound catches a read that would block on the pipe or keep reading
        // /dev/zero.
        EXPECT_LT(timer.elapsed(), 5000);
        EXPECT_TRUE(map.entries().empty());
        EXPECT_TRUE(map.problem().startsWith(path)) << map.problem().toStdString();
        QString error;
        EXPECT_FALSE(PortMap::rewriteFile(path, {{1, "/dev/new"}}, error));
        EXPECT_TRUE(error.startsWith(path)) << error.toStdString();
        // The link's target must be unchanged after both the read and the failed rewrite.
        EXPECT_EQ(folder.read("elsewhere"), QByteArray("COM1=/dev/elsewhere\n"));
    }
    QFile::remove(path);
    // With nothing at the path, the absence is not reported as a problem.
    EXPECT_EQ(PortMap::fromFile(path).problem(), QString());
}
#endif
