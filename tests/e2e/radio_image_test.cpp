// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/radio_image.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace zq::sim;
using zq::test_support::TempFolder;

// Setting the last byte, 0x3FF, checks that the end of the image is saved and compared too.
TEST(RadioImage, SavedImageLoadsBack) {
    TempFolder folder;
    RadioImage image = defaultImage();
    image[0x3FF] = 0x42;
    EXPECT_EQ(saveImage(image, folder.file("radio.bin")), "");
    EXPECT_EQ(folder.read("radio.bin").size(), kImageSize);
    const auto loaded = loadImage(folder.file("radio.bin"));
    ASSERT_TRUE(loaded.image);
    EXPECT_EQ(*loaded.image, image);
}

// One byte short or long, or empty, is refused, with the error naming the required 1024 bytes. A
// missing file's error names the file.
TEST(RadioImage, OnlyWholeImagesLoad) {
    TempFolder folder;
    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", QByteArray()},
        {"short", QByteArray(kImageSize - 1, '\xFF')},
        {"long", QByteArray(kImageSize + 1, '\xFF')},
    };
    for (const auto& [name, bytes] : cases) {
        folder.write(name, bytes);
        const auto loaded = loadImage(folder.file(name));
        EXPECT_FALSE(loaded.image) << name;
        EXPECT_TRUE(loaded.error.contains("1024")) << name;
    }
    const auto missing = loadImage(folder.file("missing"));
    EXPECT_FALSE(missing.image);
    EXPECT_TRUE(missing.error.contains("missing"));
}

TEST(RadioImage, SaveReportsAnUnwritablePlace) {
    TempFolder folder;
    folder.write("file", "x");
    // A regular file is used as the parent folder, so the save cannot succeed and must return an
    // error text.
    EXPECT_NE(saveImage(defaultImage(), folder.file("file/radio.bin")), "");
}
