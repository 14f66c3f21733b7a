// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/controls.h"

#include <gtest/gtest.h>

namespace zq::editor {
namespace {

// Insertion order ignores case: "ch05" lands between CH03 and CH12, though by character codes it
// would sort after OFF. An unsorted combo keeps the order of adding.
TEST(ComboBox, SortedListInsertsInOrderAndUnsortedAppends) {
    ComboBox sorted;
    sorted.sorted = true;
    for (const char* item : {"OFF", "CH12", "CH03", "ch05", "CH15", "CH01"}) sorted.addItem(item);
    EXPECT_EQ(sorted.items, (QStringList{"CH01", "CH03", "ch05", "CH12", "CH15", "OFF"}));

    ComboBox plain;
    for (const char* item : {"b", "a"}) plain.addItem(item);
    EXPECT_EQ(plain.items, (QStringList{"b", "a"}));
}

// Items are compared after trimming, so "CH02 " matches first and only it goes. The comparison
// keeps case, so "CH03" misses "ch03" and false leaves three items.
TEST(ComboBox, RemoveTrimmedTakesTheFirstMatchOnly) {
    ComboBox combo;
    combo.items = {"CH02 ", "CH02", "ch03", "OFF"};
    EXPECT_TRUE(combo.removeTrimmed("CH02"));
    EXPECT_EQ(combo.items, (QStringList{"CH02", "ch03", "OFF"}));
    EXPECT_FALSE(combo.removeTrimmed("CH03"));  // case matters
    EXPECT_EQ(combo.items.size(), 3);
}

}  // namespace
}  // namespace zq::editor
