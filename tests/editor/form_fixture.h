// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/form_state.h"
#include "model/channel_record.h"
#include "tests/support/recording_prompter.h"

#include <gtest/gtest.h>

namespace zq::editor::testing {

using test_support::RecordingPrompter;

// A form fresh from start-up with a prompter that answers and records.
class FormTest : public ::testing::Test {
  protected:
    void setRx(int record, const QString& mhz) {
        form.loadChannelField(record, model::Field::RxFrequency, mhz);
    }
    const QString& field(int record, model::Field f) const { return form.record(record).field(f); }

    // Types a channel into the panel of `row` and confirms it.
    void enterChannel(int row, const QString& rx, const QString& tx, const QString& rxTone = {},
                      const QString& txTone = {}) {
        form.selectRow(row);
        form.setEntryText(Entry::RxFrequency, rx);
        form.setEntryText(Entry::TxFrequency, tx);
        form.setEntryText(Entry::RxTone, rxTone);
        form.setEntryText(Entry::TxTone, txTone);
        form.confirmChannel();
    }

    // Scan on with the given channels in the scan list (their records get a frequency).
    void scanWith(std::initializer_list<int> channels) {
        form.setCheck(SettingCheck::ScanEnabled, true);
        for (int channel : channels) {
            setRx(channel, QStringLiteral("400.12500"));
            form.setScanListBox(channel - 1, true);
        }
    }

    const ComboBox& priorityList() const { return form.combo(SettingCombo::PriorityChannel); }

    RecordingPrompter prompter;
    FormState form{prompter};
};

}  // namespace zq::editor::testing
