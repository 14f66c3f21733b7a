// SPDX-License-Identifier: GPL-3.0-or-later
// What is checked before a configuration goes into a radio: a value the radio cannot hold
// (it would come back as another) refuses the write; a configuration without channels, which
// empties the radio, is asked about.
#include "editor/form_state.h"
#include "editor/values_held.h"
#include "files/configuration_file.h"
#include "fleet/radio_job.h"
#include "sim/demo_radio.h"
#include "tests/support/recording_prompter.h"
#include "transfer/write_to_radio.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zq;

namespace {

using editor::FormState;
using model::Field;
using test_support::RecordingPrompter;

model::RadioConfiguration golden(const char* name, const std::function<void(FormState&)>& edit) {
    RecordingPrompter prompter;
    FormState form(prompter);
    files::openConfiguration(form, QStringLiteral(ZQ_GOLDEN_DIR "/") + QString::fromLatin1(name));
    if (edit) edit(form);
    return form.configuration();
}

// Each case: the file, what a file could hold instead, and the items refused (by the start of
// their name as a difference line gives it).
TEST(WriteAdmission, ValuesTheRadioCannotHoldAreFoundByChannelAndField) {
    const auto field = [](int record, Field f, const char* text) {
        return
            [=](FormState& form) { form.loadChannelField(record, f, QString::fromLatin1(text)); };
    };
    const struct {
        const char* name;
        const char* file;
        std::function<void(FormState&)> edit;
        QStringList refused;
    } cases[] = {
        {"a saved file", "writable.zml", {}, {}},
        // A file may hold any text as a tone; one without a code goes into the radio as OFF.
        {"a tone text without a code", "all_kinds.zml", {}, {"CH05 发射亚音"}},
        {"a new file", "new.zml", {}, {}},
        {"receive 1.0 MHz",
         "writable.zml",
         field(1, Field::RxFrequency, "1.0"),
         {"CH01 接收频率MHz"}},
        {"receive 999999999",
         "writable.zml",
         field(2, Field::RxFrequency, "999999999"),
         {"CH02 接收频率MHz"}},
        {"transmit 4000",
         "writable.zml",
         field(3, Field::TxFrequency, "4000"),
         {"CH03 发射频率MHz"}},
        {"a test channel",
         "writable.zml",
         field(20, Field::RxFrequency, "1234.5"),
         {"测试CH04 接收频率MHz"}},
        {"a tone with two decimals",
         "writable.zml",
         field(1, Field::RxTone, "67.05"),
         {"CH01 接收亚音"}},
        {"a transmit frequency without a receive one",
         "new.zml",
         field(5, Field::TxFrequency, "440.00000"),
         {"CH05 发射频率MHz"}},
        {"a monitor key the radio does not know",
         "writable.zml",
         [](FormState& form) {
             form.setComboText(editor::SettingCombo::MonitorKey, QStringLiteral("Monitor"));
         },
         {"Monitor Key"}},
        // Not held, and never shown after a read either: not refused.
        {"a blank tone beside a frequency", "writable.zml", field(1, Field::RxTone, ""), {}},
        {"the model and FIX",
         "writable.zml",
         [](FormState& form) {
             form.setComboText(editor::SettingCombo::Model, QStringLiteral("ZQ-572 "));
             form.setCheck(editor::SettingCheck::FixOption, true);
         },
         {}},
        {"a priority channel while priority scan is off",
         "new.zml",
         [](FormState& form) {
             form.setComboText(editor::SettingCombo::PriorityChannel, QStringLiteral("CH03"));
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const model::RadioConfiguration config = golden(c.file, c.edit);
        QStringList refused;
        for (const model::ConfigurationDifference& d : fleet::unwritableValues(config))
            refused << d.item;
        EXPECT_EQ(refused, c.refused);
    }
    EXPECT_TRUE(fleet::unwritableValues(sim::demoConfiguration()).empty());
    RecordingPrompter quiet;
    EXPECT_TRUE(fleet::unwritableValues(FormState(quiet).configuration()).empty());
}

// Verify compares what the radio holds with what was asked, not only with what the encoder made
// of it: a radio holding exactly the encoder's bytes for 1.0 MHz does not hold 1.0 MHz.
TEST(WriteAdmission, VerifyComparesWithWhatWasAsked) {
    const model::RadioConfiguration asked = golden("writable.zml", [](FormState& form) {
        form.loadChannelField(1, Field::RxFrequency, QStringLiteral("1.0"));
    });
    const codec::RadioReplies encoded = transfer::expectedReadBack(asked);
    EXPECT_TRUE(transfer::blocksDiffering(encoded, encoded).empty());
    EXPECT_EQ(editor::notHeldReport(editor::valuesNotHeld(asked, encoded)),
              QStringList{QString::fromUtf8("CH01 接收频率MHz: 写入 001.00000, 读回 100.00000")});
}

TEST(WriteAdmission, TheWindowTellsRefusedValuesAndAsksBeforeEmptyingARadio) {
    RecordingPrompter prompter;
    EXPECT_TRUE(fleet::writeAdmitted(golden("writable.zml", {}), prompter));
    EXPECT_TRUE(prompter.shown.empty());

    EXPECT_FALSE(fleet::writeAdmitted(golden("writable.zml",
                                             [](FormState& form) {
                                                 form.loadChannelField(2, Field::RxFrequency,
                                                                       QStringLiteral("999999999"));
                                             }),
                                      prompter));
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_FALSE(prompter.shown[0].question);
    EXPECT_EQ(prompter.shown[0].title, editor::kSystemTitle);
    EXPECT_TRUE(prompter.shown[0].text.startsWith(
        QString::fromUtf8("这些值对讲机存不下，没有写频：\nCH02 ")))
        << prompter.shown[0].text.toStdString();

    // A new file: every channel empty, as after a file of the model line alone.
    const model::RadioConfiguration empty = golden("new.zml", {});
    ASSERT_TRUE(editor::holdsNoChannel(empty));
    for (const bool ok : {false, true}) {
        prompter.shown.clear();
        prompter.answer(ok);
        EXPECT_EQ(fleet::writeAdmitted(empty, prompter), ok);
        ASSERT_EQ(prompter.shown.size(), 1u);
        EXPECT_TRUE(prompter.shown[0].question);
        EXPECT_EQ(prompter.shown[0].title, editor::kConfirmTitle);
        EXPECT_EQ(prompter.shown[0].text, editor::kEmptyWriteQuestion);
    }
}

}  // namespace
