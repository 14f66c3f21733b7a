// SPDX-License-Identifier: GPL-3.0-or-later
// The operations with which a configuration file is loaded into the form: each runs the rules
// a file load needs and raises the guard flags that keep the others quiet.
#include "editor/form_state.h"
#include "editor/guard_scope.h"

namespace zq::editor {

void FormState::loadBand(int position) {
    if (position < 0 || position >= static_cast<int>(model::kBands.size())) return;
    GuardScope ignoring(guards_.ignoreBandClick, true);
    chooseBand(position);
    bandIndex_ = position;
}

void FormState::loadScanListBox(int box, bool checked) {
    // The records are not loaded yet, so the empty-channel test must not untick the box.
    GuardScope loading(guards_.loadingScanList, true);
    setScanListBox(box, checked);
}

void FormState::loadScanEnabled(bool checked) {
    GuardScope suppressed(guards_.scanConfirmSuppressed, true);
    setCheck(SettingCheck::ScanEnabled, checked);
}

void FormState::loadChannelField(int record, model::Field field, const QString& text) {
    channels_.at(static_cast<std::size_t>(record)).setField(field, text);
}

void FormState::showLoadedChannels() {
    for (int n = 1; n <= model::kRowsPerView; ++n) completeTonesAndRefresh(n, n);
}

void FormState::showWorkingView() {
    channelView_ = ChannelView::Working;
    frameAt(FrameId::ChannelEdit).enabled = false;
    clearEditEntries();
    setWorkingViewButtons();
    frameAt(FrameId::ScanList).visible = true;
}

}  // namespace zq::editor
