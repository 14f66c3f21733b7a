// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/channel_text_rules.h"

#include <gtest/gtest.h>

namespace zq::editor {
namespace {

TEST(CorrectRaster, MovesToTheNearerRasterWithTheSidesTieRule) {
    struct Case {
        const char* typed;
        const char* receive;   // ties take 5 kHz
        const char* transmit;  // ties take 6.25 kHz
    };
    const Case cases[] = {
        {"400.003", "400.005", "400.005"},     // c500 200 away, c625 300 away
        {"400.01125", "400.01", "400.0125"},   // both 125 away
        {"400.0125", "400.0125", "400.0125"},  // on the 6.25 kHz raster: as typed
        {"400.005", "400.005", "400.005"},     // on the 5 kHz raster: as typed
        {"400.00000", "400.00000", "400.00000"},
        {"136.00300", "136.005", "136.005"},
        {"400.0009", "400", "400"},             // down to a whole number
        {"400.006", "400.00625", "400.00625"},  // c625 25 away, c500 100 away
        {"145.0125", "145.0125", "145.0125"},   // not exact in binary, rounds onto the raster
        {"", "", ""},
        {"   ", "   ", "   "},
        {"abc", "abc", "abc"},
        {"99999999999999999999", "99999999999999999999", "99999999999999999999"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(correctRaster(c.typed, RasterTie::FiveKilohertz), c.receive) << c.typed;
        EXPECT_EQ(correctRaster(c.typed, RasterTie::SixPointTwoFiveKilohertz), c.transmit)
            << c.typed;
    }
}

TEST(TidyTone, KeepsCtcssTonesInRange) {
    struct Case {
        const char* typed;
        const char* tidied;
    };
    const Case cases[] = {
        {"6", "67.0"},      {"99.99", "99.9"},   {"300", "250.3"},
        {"250.3", "250.3"}, {"250.31", "250.3"}, {"100", "100"},
        {"120", "120"},     {"67", "67"},        {"66.9", "67.0"},
        {" 88.55", "88.5"}, {"D023N", "D023N"},  {"OFF", "OFF"},
        {"", ""},           {"  ", "  "},        {"x", "67.0"},
        {"0", "67.0"},
    };
    for (const Case& c : cases) EXPECT_EQ(tidyTone(c.typed), c.tidied) << c.typed;
}

}  // namespace
}  // namespace zq::editor
