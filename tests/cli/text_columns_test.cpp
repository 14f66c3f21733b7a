// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/text_columns.h"

#include <gtest/gtest.h>

using namespace zq::cli;

// Each CJK character, the fullwidth colon included, counts two columns and each ASCII character
// one, so "5.0秒" is 3 + 2 = 5.
TEST(TextColumns, ChineseTakesTwoColumns) {
    EXPECT_EQ(displayWidth("CH01"), 4);
    EXPECT_EQ(displayWidth(QString::fromUtf8("信道")), 4);
    EXPECT_EQ(displayWidth(QString::fromUtf8("5.0秒")), 5);
    EXPECT_EQ(displayWidth(QString::fromUtf8("频段：")), 6);
}

TEST(TextColumns, AlignsByDisplayWidth) {
    // The middle column is as wide as its widest cell, "a?[2J" at 5, so "RX" gets 3 spaces plus
    // the 2-space gap. The escape shows as "?", trailing empty cells add no spaces, and the NUL
    // cell shows blank.
    const QString text = alignColumns({{QString::fromUtf8("信道"), "RX", "TX"},
                                       {"CH01", QString::fromUtf8("测试"), ""},
                                       {QString(2, QChar(0)), "a\x1b[2J"}});
    EXPECT_EQ(text, QString::fromUtf8("信道  RX     TX\n"
                                      "CH01  测试\n"
                                      "      a?[2J\n"));
}
