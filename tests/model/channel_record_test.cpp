// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/channel_record.h"
#include "model/radio_configuration.h"

#include <gtest/gtest.h>

using namespace zq::model;

// A new record holds exactly fieldWidth NUL characters in every field, and a record in that state
// counts as empty.
TEST(ChannelRecord, StartsNulFilledAndEmpty) {
    ChannelRecord r;
    for (Field f : kAllFields) EXPECT_EQ(r.field(f), QString(fieldWidth(f), QChar(0)));
    EXPECT_TRUE(r.isEmpty());
}

// setField pads with spaces or cuts to the field's width in UTF-16 units, and never splits a
// surrogate pair. TxTone has width 5, so "a😀bcde" keeps "a😀bc", which is 1 + 2 + 1 + 1 units. In
// "abcd😀" the pair would straddle the cut, so it is dropped and a space fills its place.
TEST(ChannelRecord, AssignmentPadsOrCutsInCharacters) {
    struct Case {
        Field field;
        QString text;
        QString stored;
    };
    // The widths these cases show are 9 for RxFrequency, 5 for the tones, 3 for BusyLock and 4 for
    // Reserved.
    const Case cases[] = {
        {Field::RxFrequency, "435.125", "435.125  "},
        {Field::RxFrequency, "435.1250012", "435.12500"},
        {Field::RxTone, "", "     "},
        {Field::BusyLock, "No", "No "},
        {Field::Reserved, QString::fromUtf8("频段频段频段"), QString::fromUtf8("频段频段")},
        {Field::TxTone, QString::fromUtf8("a\U0001F600bcde"), QString::fromUtf8("a\U0001F600bc")},
        {Field::TxTone, QString::fromUtf8("abcd\U0001F600"), "abcd "},
    };
    for (const Case& c : cases) {
        ChannelRecord r;
        r.setField(c.field, c.text);
        EXPECT_EQ(r.field(c.field), c.stored) << c.text.toStdString();
    }
}

// blankValues turns every field except Reserved into spaces. isEmpty then holds even though
// Reserved still carries text, so Reserved plays no part in emptiness here.
TEST(ChannelRecord, BlankValuesKeepsReserved) {
    ChannelRecord r;
    r.setField(Field::Reserved, "ab");
    r.setField(Field::RxFrequency, "400");
    EXPECT_FALSE(r.isEmpty());
    r.blankValues();
    EXPECT_EQ(r.field(Field::Reserved), "ab  ");
    EXPECT_EQ(r.field(Field::RxFrequency), "         ");
    EXPECT_EQ(r.field(Field::TailElimination), "   ");
    EXPECT_TRUE(r.isEmpty());
}

// Index 32, the last test channel, is still NUL-filled at start-up, the same as a new record.
TEST(RadioConfiguration, StartupValues) {
    const RadioConfiguration c = startupConfiguration();
    EXPECT_EQ(c.settings.band, "400-420MHz");
    EXPECT_EQ(c.settings.timeOutTimer, QString::fromUtf8("180秒"));
    EXPECT_EQ(c.settings.priorityChannel, "OFF");
    EXPECT_TRUE(c.settings.batterySave);
    EXPECT_TRUE(c.settings.beep);
    EXPECT_FALSE(c.settings.scanEnabled);
    // Comparing against a default ChannelRecord checks every field of the record at once.
    EXPECT_EQ(c.channels[32], ChannelRecord());
}
