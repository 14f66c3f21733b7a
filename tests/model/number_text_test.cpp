// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/number_text.h"

#include <gtest/gtest.h>

using namespace zq::model;

// numericValue skips leading spaces and reads an unsigned decimal number up to the first character
// that cannot continue it. "1.2.3" stops at the second dot, while a sign, a letter first, a lone
// dot or NULs all give 0.
TEST(NumberText, NumericValueReadsTheLeadingNumber) {
    const std::pair<QString, double> cases[] = {
        {"435.125  ", 435.125},
        {"  400", 400},
        {"OFF", 0},
        {"D023N", 0},
        {"", 0},
        {QString(9, QChar(0)), 0},
        {"1.2.3", 1.2},
        {".5", 0.5},
        {"67.0abc", 67},
        {".", 0},
        {"-5", 0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(numericValue(text), value) << text.toStdString();
}

// shortestDecimal treats its first argument as a count of units of ten to the power of the second
// and drops trailing zeros: 43512500 with 5 gives 435.12500 and then "435.125". displayFrequency
// gives an empty string for blanks, otherwise five decimals and at least three integer digits, so
// "50" becomes "050.00000".
TEST(NumberText, DecimalForms) {
    EXPECT_EQ(shortestDecimal(43512500, 5), "435.125");
    EXPECT_EQ(shortestDecimal(40000000, 5), "400");
    EXPECT_EQ(shortestDecimal(13601250, 5), "136.0125");
    EXPECT_EQ(shortestDecimal(693, 1), "69.3");
    EXPECT_EQ(shortestDecimal(670, 1), "67");
    EXPECT_EQ(fixedDecimal(43512500, 5, 3), "435.12500");
    EXPECT_EQ(fixedDecimal(50, 1), "5.0");
    EXPECT_EQ(displayFrequency(u"435.125  "), "435.12500");
    EXPECT_EQ(displayFrequency(u"400      "), "400.00000");
    EXPECT_EQ(displayFrequency(u"         "), "");
    EXPECT_EQ(displayFrequency(u"50"), "050.00000");
}

// completeTone appends ".0" only to a whole number from 67 to 250 followed by nothing but spaces,
// and drops those spaces. "66", "251", "67x", tones that already have decimals, codes and blanks
// come back unchanged.
TEST(NumberText, ToneCompletion) {
    const std::pair<QString, QString> cases[] = {
        {"67   ", "67.0"},  {"100  ", "100.0"}, {"250", "250.0"},   {"66", "66"},
        {"251", "251"},     {"71.9 ", "71.9 "}, {"OFF  ", "OFF  "}, {"D023N", "D023N"},
        {"     ", "     "}, {"100.0", "100.0"}, {"67x", "67x"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(completeTone(in), out) << in.toStdString();
}
