// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/sim_options.h"

#include <gtest/gtest.h>

using namespace zq::sim;

// Numbers are accepted in decimal or 0x hex, so 0x2B becomes 43. A --bad-byte given only an
// address gets the value 0xA5, while address=value sets the value too. --bad-byte may repeat and
// collects into the map.
TEST(SimOptions, EveryOption) {
    const auto parsed = parseSimOptions(
        {"--link",  "/tmp/radio", "--image",       "in.bin",     "--save",   "out.bin",
         "--trace", "t.txt",      "--reply-delay", "5",          "--silent", "--stop-after",
         "12",      "--nak-at",   "0x2B",          "--short-at", "3",        "--short-length",
         "2",       "--bad-byte", "0x3D2",         "--bad-byte", "0x10=0x9A"});
    ASSERT_EQ(parsed.error, "");
    const SimOptions& o = parsed.options;
    EXPECT_EQ(o.linkPath, "/tmp/radio");
    EXPECT_EQ(o.imagePath, "in.bin");
    EXPECT_EQ(o.savePath, "out.bin");
    EXPECT_EQ(o.tracePath, "t.txt");
    EXPECT_EQ(o.replyDelayMs, 5u);
    EXPECT_TRUE(o.faults.silent);
    EXPECT_EQ(o.faults.stopAfterBlock, 12);
    EXPECT_EQ(o.faults.nakAtBlock, 43);
    EXPECT_EQ(o.faults.shortAtBlock, 3);
    EXPECT_EQ(o.faults.shortReplyLength, 2);
    EXPECT_EQ(o.faults.badBytes, (std::map<int, std::uint8_t>{{0x3D2, 0xA5}, {0x10, 0x9A}}));
}

TEST(SimOptions, MistakesAreReported) {
    // Refused cases: a missing value, an unknown option, a zero block number, a non-number,
    // address 0x400 past the 1024-byte image, a value over one byte, two '=' signs, a negative
    // delay, trailing junk, and --demo combined with --image.
    const QStringList cases[] = {
        {"--link"},
        {"--frobnicate", "1"},
        {"--nak-at", "0"},
        {"--stop-after", "x"},
        {"--bad-byte", "0x400"},
        {"--bad-byte", "1=0x100"},
        {"--bad-byte", "1=2=3"},
        {"--reply-delay", "-1"},
        {"--short-at", "010x"},
        {"--image", "in.bin", "--demo"},
    };
    for (const QStringList& arguments : cases)
        EXPECT_NE(parseSimOptions(arguments).error, "") << arguments.join(' ').toStdString();
}

TEST(SimOptions, NothingAndHelp) {
    // No arguments is not an error. --help is reported through helpRequested rather than as an
    // error.
    EXPECT_EQ(parseSimOptions({}).error, "");
    EXPECT_TRUE(parseSimOptions({"--help"}).helpRequested);
    EXPECT_TRUE(simUsage().contains("--stop-after"));
}
