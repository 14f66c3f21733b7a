// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/form_state.h"

namespace zq::editor {

// What tests reach inside the form state for: setting guard flags directly to try a rule under
// each of them, and drawing any record into any row.
struct FormStateTestAccess {
    static GuardFlags& guards(FormState& form) { return form.guards_; }
    static void refreshChannelRow(FormState& form, int row, int record) {
        form.refreshChannelRow(row, record);
    }
    static void setWorkingViewButtons(FormState& form) { form.setWorkingViewButtons(); }
};

}  // namespace zq::editor

namespace zq::test_support {

// Fills one record field by field, as a file load does.
struct RecordFiller {
    editor::FormState& form;
    int record;
    void setField(model::Field field, const QString& text) {
        form.loadChannelField(record, field, text);
    }
};

}  // namespace zq::test_support
