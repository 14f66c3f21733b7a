// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/value_lists.h"

#include <gtest/gtest.h>

using namespace zq::model;

TEST(ValueLists, ToneListHas204EntriesInOrder) {
    const QStringList& tones = toneList();
    ASSERT_EQ(tones.size(), 204);
    EXPECT_EQ(tones[0], "OFF");
    EXPECT_EQ(tones[1], "67.0");
    EXPECT_EQ(tones[39], "250.3");
    EXPECT_EQ(tones[40], "D023N");
    EXPECT_EQ(tones[121], "D754N");
    EXPECT_EQ(tones[122], "D023I");
    EXPECT_EQ(tones[203], "D754I");
    QStringList copy = tones;
    EXPECT_EQ(copy.removeDuplicates(), 0);
}

// The bands must be in strictly ascending text order. bandPosition needs an exact match, so a
// trailing space finds nothing, and bandPositionOfCode looks a band up by its code byte.
TEST(ValueLists, BandsAreSortedAndFoundByTextAndCode) {
    for (std::size_t i = 1; i < kBands.size(); ++i) EXPECT_LT(kBands[i - 1].text, kBands[i].text);
    EXPECT_EQ(bandPosition(u"400-420MHz"), 2);
    EXPECT_EQ(bandPosition(u"400-420MHz "), std::nullopt);
    EXPECT_EQ(bandPositionOfCode(0xF1), 0);
    EXPECT_EQ(bandPositionOfCode(0xF2), std::nullopt);
}

// The channel number is written with two digits, zero-padded.
TEST(ValueLists, ChannelTitles) {
    EXPECT_EQ(channelTitle(1), "CH01");
    EXPECT_EQ(channelTitle(15), "CH15");
}
