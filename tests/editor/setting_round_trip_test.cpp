// SPDX-License-Identifier: GPL-3.0-or-later
// Every value of every setting of the settings' table: through the form to the radio's bytes
// and back, through the form to a file and back, into the radio's bytes only where the table
// places it, and into a comparison that names that setting alone.
#include "codec/setting_locations.h"
#include "editor/form_state.h"
#include "files/configuration_file.h"
#include "files/zml_writer.h"
#include "model/configuration_diff.h"
#include "model/setting_table.h"
#include "tests/support/recording_prompter.h"
#include "transfer/write_to_radio.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <vector>

namespace zq {
namespace {

using editor::FormState;
using model::SettingEntry;
using model::SettingKind;
using test_support::RecordingPrompter;

// One value of one setting: a list's item `value`, a check's false (0) or true (1), or a
// scan-list box `value % 15` ticked (below 15) or cleared.
struct SettingCase {
    const SettingEntry* entry;
    int value;

    int box() const { return value % model::kScanListSize; }
    bool on() const {
        return entry->kind == SettingKind::Boxes ? value < model::kScanListSize : value == 1;
    }
    QString fileText() const {
        return entry->values[static_cast<std::size_t>(value)].file.toString();
    }
    std::string name() const {
        return std::string(entry->controlName) + " #" + std::to_string(value);
    }
};

std::vector<SettingCase> everyValueOfEverySetting() {
    std::vector<SettingCase> cases;
    for (const SettingEntry& entry : model::kSettingTable) {
        const int count = entry.kind == SettingKind::List    ? static_cast<int>(entry.values.size())
                          : entry.kind == SettingKind::Check ? 2
                                                             : 2 * model::kScanListSize;
        for (int value = 0; value < count; ++value) cases.push_back({&entry, value});
    }
    return cases;
}

void setInSettings(model::Settings& s, const SettingCase& c) {
    switch (c.entry->kind) {
        case SettingKind::List:
            s.*c.entry->text = c.fileText();
            break;
        case SettingKind::Check:
            s.*c.entry->check = c.on();
            break;
        case SettingKind::Boxes:
            (s.*c.entry->boxes)[static_cast<std::size_t>(c.box())] = c.on();
            break;
    }
}

// As the user does it: a pick from the list where the list holds the item, a click.
void setInForm(FormState& form, const SettingCase& c) {
    switch (c.entry->kind) {
        case SettingKind::List: {
            const editor::SettingCombo combo = *editor::comboOf(c.entry->id);
            const auto index = form.combo(combo).items.indexOf(c.fileText());
            if (index >= 0)
                form.pickComboItem(combo, static_cast<int>(index));
            else
                form.setComboText(combo, c.fileText());
            break;
        }
        case SettingKind::Check:
            form.setCheck(*editor::checkOf(c.entry->id), c.on());
            break;
        case SettingKind::Boxes:
            form.setScanListBox(c.box(), c.on());
            break;
    }
}

bool sameSetting(const model::Settings& a, const model::Settings& b, const SettingEntry& e) {
    switch (e.kind) {
        case SettingKind::List:
            return a.*e.text == b.*e.text;
        case SettingKind::Check:
            return a.*e.check == b.*e.check;
        case SettingKind::Boxes:
            return a.*e.boxes == b.*e.boxes;
    }
    return false;
}

bool sentToRadio(const SettingEntry& entry) {
    for (const codec::SettingLocation& location : codec::kSettingLocations)
        if (location.setting == entry.id) return true;
    return false;
}

// A form where every setting can take every value and a read shows it: scan on with channels
// 1..15 in the scan list (so the priority list holds them all), priority scan on, and a working
// channel with a receive tone, which carries the bandwidth.
class SettingRoundTrip : public ::testing::Test {
  protected:
    void SetUp() override { prepare(form); }

    static void prepare(FormState& f) {
        for (int channel = 1; channel <= model::kScanListSize; ++channel)
            f.loadChannelField(channel, model::Field::RxFrequency, QStringLiteral("400.12500"));
        f.loadChannelField(1, model::Field::RxTone, QStringLiteral("67.0"));
        f.showLoadedChannels();
        f.setCheck(editor::SettingCheck::ScanEnabled, true);
        for (int box = 0; box < model::kScanListSize; ++box) f.setScanListBox(box, true);
        f.setCheck(editor::SettingCheck::PriorityScan, true);
    }

    RecordingPrompter prompter;
    FormState form{prompter};
};

TEST_F(SettingRoundTrip, EveryValueThroughTheRadiosBytes) {
    int sent = 0;
    for (const SettingCase& c : everyValueOfEverySetting()) {
        if (!sentToRadio(*c.entry)) continue;  // the model and FIX live only in files
        FormState written{prompter};
        prepare(written);
        setInForm(written, c);
        const model::RadioConfiguration asked = written.configuration();
        FormState read{prompter};
        read.applyRadioReplies(transfer::expectedReadBack(asked));
        EXPECT_TRUE(sameSetting(read.configuration().settings, asked.settings, *c.entry))
            << c.name();
        ++sent;
    }
    EXPECT_GT(sent, 80);
}

TEST_F(SettingRoundTrip, EveryValueThroughAFile) {
    for (const SettingCase& c : everyValueOfEverySetting()) {
        FormState saved{prompter};
        prepare(saved);
        setInForm(saved, c);
        QByteArray bytes = files::encodeConfiguration(saved.configuration());
        QBuffer buffer(&bytes);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        FormState opened{prompter};
        ASSERT_EQ(files::openConfiguration(opened, buffer), files::OpenResult::Opened) << c.name();
        EXPECT_EQ(opened.configuration().settings, saved.configuration().settings) << c.name();
    }
}

// A configuration every value of which changes something: scan on without channels in the
// list and without a priority channel, and a channel whose flags carry the bandwidth.
model::RadioConfiguration changeBase() {
    model::RadioConfiguration config = model::startupConfiguration();
    config.settings.scanEnabled = true;
    config.settings.priorityScan = true;
    config.settings.priorityChannel = model::kOff.toString();
    config.channels[1].setField(model::Field::RxFrequency, QStringLiteral("400.12500"));
    return config;
}

QString shownValue(const model::Settings& s, const SettingCase& c) {
    const auto truth = [](bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); };
    switch (c.entry->kind) {
        case SettingKind::List:
            return s.*c.entry->text;
        case SettingKind::Check:
            return truth(s.*c.entry->check);
        case SettingKind::Boxes:
            return truth((s.*c.entry->boxes)[static_cast<std::size_t>(c.box())]);
    }
    return {};
}

TEST(SettingChange, IsOneDifferenceNamingTheSetting) {
    const model::RadioConfiguration base = changeBase();
    for (const SettingCase& c : everyValueOfEverySetting()) {
        model::RadioConfiguration changed = base;
        setInSettings(changed.settings, c);
        const std::vector<model::ConfigurationDifference> found = model::differences(base, changed);
        if (changed == base) {
            EXPECT_TRUE(found.empty()) << c.name();
            continue;
        }
        QString item = c.entry->caption.toString();
        if (c.entry->kind == SettingKind::Boxes) item += u' ' + model::channelTitle(c.box() + 1);
        const model::ConfigurationDifference expected{0, item, shownValue(base.settings, c),
                                                      shownValue(changed.settings, c)};
        ASSERT_EQ(found.size(), 1u) << c.name();
        EXPECT_EQ(found.front(), expected) << c.name();
    }
}

// The bytes a change of one setting changes are all in that setting's places, and a setting
// the radio keeps changes at least one.
TEST(SettingChange, ChangesOnlyTheSettingsPlacesInTheRadio) {
    const model::RadioConfiguration base = changeBase();
    const codec::RadioReplies before = transfer::expectedReadBack(base);
    std::vector<quint16> blocks{codec::scan_block::kAddress, codec::scan_list_block::kAddress,
                                codec::function_block::kAddress, codec::band_block::kAddress};
    for (int slot = 0; slot < codec::kSlotCount; ++slot)
        for (codec::SlotBlock b : {codec::SlotBlock::Frequency, codec::SlotBlock::Tone})
            blocks.push_back(codec::slotBlockAddress(slot, b));

    for (const SettingCase& c : everyValueOfEverySetting()) {
        model::RadioConfiguration changed = base;
        setInSettings(changed.settings, c);
        const codec::RadioReplies after = transfer::expectedReadBack(changed);
        int changedBytes = 0;
        for (quint16 block : blocks) {
            const codec::ReplyData& a = *codec::replyBlockAt(before, block);
            const codec::ReplyData& b = *codec::replyBlockAt(after, block);
            for (int offset = 0; offset < codec::kBlockLength; ++offset) {
                const int bits =
                    *a[static_cast<std::size_t>(offset)] ^ *b[static_cast<std::size_t>(offset)];
                if (bits == 0) continue;
                ++changedBytes;
                const codec::AddressPlace place =
                    codec::placeOf(static_cast<quint16>(block + offset));
                const quint16 placeBlock =
                    place.area == codec::MemoryArea::ChannelSlot
                        ? static_cast<quint16>(place.block % codec::kSlotSize)
                        : place.block;
                int allowed = 0;
                for (const codec::SettingLocation& l : codec::kSettingLocations)
                    if (l.setting == c.entry->id && l.area == place.area && l.block == placeBlock &&
                        codec::coversOffset(l, offset))
                        allowed |= l.mask;
                EXPECT_EQ(bits & ~allowed, 0)
                    << c.name() << " changes block 0x" << std::hex << block << " byte " << offset;
            }
        }
        if (changed.settings == base.settings || !sentToRadio(*c.entry))
            EXPECT_EQ(changedBytes, 0) << c.name();
        else
            EXPECT_GT(changedBytes, 0) << c.name();
    }
}

// The encoders send a list's items by the table and other texts by rules of their own; for a
// list item padded with blanks (as a file may hold it) the rules must give the item's bytes.
// The band, the bandwidth and the monitor key compare whole texts and send a padded one as
// the start-up band, wide and the reset key.
TEST(SettingChange, APaddedItemIsSentAsTheItem) {
    using model::SettingId;
    const model::RadioConfiguration base = changeBase();
    int compared = 0;
    for (const SettingCase& c : everyValueOfEverySetting()) {
        const SettingId id = c.entry->id;
        if (c.entry->kind != SettingKind::List || !sentToRadio(*c.entry) || id == SettingId::Band ||
            id == SettingId::Bandwidth || id == SettingId::MonitorKey)
            continue;
        model::RadioConfiguration exact = base;
        setInSettings(exact.settings, c);
        model::RadioConfiguration padded = exact;
        padded.settings.*c.entry->text += QStringLiteral("  ");
        const codec::RadioReplies a = transfer::expectedReadBack(exact);
        const codec::RadioReplies b = transfer::expectedReadBack(padded);
        EXPECT_EQ(a.scan, b.scan) << c.name();
        EXPECT_EQ(a.function, b.function) << c.name();
        ++compared;
    }
    EXPECT_GT(compared, 60);
}

}  // namespace
}  // namespace zq
