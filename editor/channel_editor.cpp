// SPDX-License-Identifier: GPL-3.0-or-later
// The channel edit panel: loading a row, confirming with its warnings and corrections,
// deleting, and switching between the working and the test channels.
#include "editor/form_state.h"

#include "editor/channel_text_rules.h"
#include "editor/texts.h"
#include "model/number_text.h"

#include <algorithm>

namespace zq::editor {

namespace {

using model::Field;

// The texts a record's BusyLock and TailElimination fields hold when ticked or unticked; selectRow
// compares fields against them and confirmChannel writes them back.
const QString kYes = model::kOptionOn.toString();
const QString kNo = model::kOptionOff.toString();
// warnIfOutOfBand puts these into an entry after its warning, the low one when the value is below
// 100 MHz and the high one when it is above 600 MHz.
const QString kLowSubstitute = QStringLiteral("136.00000");
const QString kHighSubstitute = QStringLiteral("512.00000");

// A frequency as the entry shows it: "000.00000", or nothing for an empty field.
QString entryFrequency(const QString& field) {
    const double value = model::numericValue(field);
    // A field that reads as zero, as well as an empty one, shows an empty entry, and selectRow
    // then unticks both boxes.
    if (value == 0.0) return {};
    return model::fixedDecimal(model::toTenHertz(value), 5, 3);
}

// A field as the tone entry shows it; a never-assigned field shows nothing.
QString entryTone(const QString& field) {
    return model::isBlankText(field) ? QString() : field.trimmed();
}

// Only trailing spaces are cut; leading blanks of a list item stay in the entry text.
QString withoutTrailingBlanks(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' ')) --end;
    return text.left(end);
}

}  // namespace

// Rows outside 1..kRowsPerView are ignored. Both rows are set, so currentRecord() gives the record
// behind this row in the current view, whose fields fill the entries.
void FormState::selectRow(int row) {
    if (row < 1 || row > model::kRowsPerView) return;
    selectedRow_ = row;
    currentRow_ = row;
    const model::ChannelRecord& r = channels_[static_cast<std::size_t>(currentRecord())];

    entryAt(Entry::RxFrequency).text = entryFrequency(r.field(Field::RxFrequency));
    entryAt(Entry::TxFrequency).text = entryFrequency(r.field(Field::TxFrequency));
    entryAt(Entry::RxTone).text = entryTone(r.field(Field::RxTone));
    entryAt(Entry::TxTone).text = entryTone(r.field(Field::TxTone));

    // Anything but the two known forms leaves the box as it was.
    const QString& busy = r.field(Field::BusyLock);
    CheckBox& busyBox = panelCheckAt(PanelCheck::BusyLock);
    if (busy == kYes) {
        busyBox.checked = true;
    } else if (busy == kNo || model::isBlankText(busy)) {
        busyBox.checked = false;
    }
    // Unlike the busy field's exact match, any text beginning with 'N' unticks this box.
    const QString& tail = r.field(Field::TailElimination);
    CheckBox& tailBox = panelCheckAt(PanelCheck::TailElimination);
    if (tail == kYes) {
        tailBox.checked = true;
    } else if (model::isBlankText(tail) || tail.startsWith(QLatin1Char('N'))) {
        tailBox.checked = false;
    }
    // Runs after both boxes are set, so a row without a receive frequency always shows them
    // unticked, whatever its fields hold.
    if (entry(Entry::RxFrequency).text.isEmpty()) {
        busyBox.checked = false;
        tailBox.checked = false;
    }

    frameAt(FrameId::ChannelEdit).enabled = true;
    frameAt(FrameId::Receive).enabled = true;
    frameAt(FrameId::Transmit).enabled = true;
    for (Entry e : {Entry::RxFrequency, Entry::TxFrequency, Entry::RxTone, Entry::TxTone})
        entryAt(e).enabled = true;
    busyBox.enabled = true;
    tailBox.enabled = true;
    setLabelsEnabled({LabelId::BusyLock, LabelId::TailElimination, LabelId::RxTone, LabelId::TxTone,
                      LabelId::TxFrequency, LabelId::RxFrequency},
                     true);
    buttonAt(ButtonId::Delete).enabled = true;
    buttonAt(ButtonId::Confirm).enabled = true;
}

// Unlike selectRow, 0 is accepted here and means no row; confirmChannel and deleteChannel then do
// nothing. The entries are not reloaded.
void FormState::setListSelection(int row) {
    if (row < 0 || row > model::kRowsPerView) return;
    selectedRow_ = row;
}

void FormState::setEntryText(Entry e, const QString& text) {
    entryAt(e).text = text;
}

void FormState::pickEntryItem(Entry e, int index) {
    ComboBox& entry = entryAt(e);
    if (index < 0 || index >= entry.items.size()) return;
    entry.text = withoutTrailingBlanks(entry.items[index]);
}

void FormState::setPanelCheck(PanelCheck c, bool checked) {
    panelCheckAt(c).checked = checked;
}

// The value is read again between the checks because the low substitute may have replaced the
// text. With a 400..470 band, "50" warns once and becomes 136.00000, which passes the upper check;
// "300" warns once and stays; "700" warns once and becomes 512.00000.
void FormState::warnIfOutOfBand(Entry e, const QString& message, int lower, int upper) {
    QString& text = entryAt(e).text;
    double value = model::numericValue(text);
    if (value < lower) {
        prompter_->tell(message, kEditorTitle, MessageIcon::None);
        if (value < 100.0) text = kLowSubstitute;
    }
    value = model::numericValue(text);
    if (value > upper) {
        prompter_->tell(message, kEditorTitle, MessageIcon::None);
        if (value > 600.0) text = kHighSubstitute;
    }
}

void FormState::confirmChannel() {
    if (selectedRow_ == 0) return;
    // bandIndex_ is clamped before it indexes kBands.
    const model::BandInfo& band =
        model::kBands[static_cast<std::size_t>(std::clamp(bandIndex_, 0, 6))];

    // Out-of-band frequencies are only warned about; they are stored as typed.
    if (!model::isBlankText(entry(Entry::RxFrequency).text)) {
        warnIfOutOfBand(Entry::RxFrequency, kRxOutOfBandMessage, band.lowMhz, band.highMhz);
        // The transmit entry is checked only when it holds a nonzero number.
        if (model::numericValue(entry(Entry::TxFrequency).text) != 0.0)
            warnIfOutOfBand(Entry::TxFrequency, kTxOutOfBandMessage, band.lowMhz, band.highMhz);
    } else if (!model::isBlankText(entry(Entry::TxFrequency).text)) {
        // A transmit frequency without a receive one is only reported; the blank-receive rule
        // further down still empties the record.
        prompter_->tell(kRxMissingMessage, kEditorTitle, MessageIcon::None);
    }

    QString& rxText = entryAt(Entry::RxFrequency).text;
    QString& txText = entryAt(Entry::TxFrequency).text;
    // The warnings see the text as typed; the rasters are applied afterwards. A value exactly
    // between two steps goes to 5 kHz for receive and to 6.25 kHz for transmit.
    rxText = correctRaster(rxText, RasterTie::FiveKilohertz);
    txText = correctRaster(txText, RasterTie::SixPointTwoFiveKilohertz);
    QString& rxTone = entryAt(Entry::RxTone).text;
    QString& txTone = entryAt(Entry::TxTone).text;
    rxTone = tidyTone(rxTone);
    txTone = tidyTone(txTone);

    // The current row is taken from the list selection again, since the selection may have moved
    // after selectRow.
    currentRow_ = selectedRow_;
    const int recordIndex = currentRecord();
    model::ChannelRecord& r = channels_[static_cast<std::size_t>(recordIndex)];
    r.setField(Field::RxFrequency, rxText);
    r.setField(Field::TxFrequency, txText);
    r.setField(Field::RxTone, rxTone);
    r.setField(Field::TxTone, txTone);
    r.setField(Field::BusyLock, panelCheck(PanelCheck::BusyLock).checked ? kYes : kNo);
    r.setField(Field::TailElimination,
               panelCheck(PanelCheck::TailElimination).checked ? kYes : kNo);

    // A blank tone on a channel that has a frequency is stored as OFF.
    if (model::isBlankText(rxTone) && model::numericValue(rxText) != 0.0)
        r.setField(Field::RxTone, model::kOff.toString());
    if (model::isBlankText(txTone) && model::numericValue(txText) != 0.0)
        r.setField(Field::TxTone, model::kOff.toString());
    // A channel without a receive frequency is empty, whatever else was typed.
    if (model::isBlankText(rxText)) r.blankValues();
    if (model::isBlankText(txText)) {
        r.setField(Field::TxFrequency, QString());
        r.setField(Field::TxTone, QString());
    }

    // The stored tones go through completeTone before the row is redrawn, and only then is the
    // panel closed.
    completeTonesAndRefresh(currentRow_, recordIndex);
    closeEditPanel();
}

void FormState::deleteChannel() {
    if (selectedRow_ == 0) return;
    currentRow_ = selectedRow_;
    // The box goes first, while the record still holds its frequency, so that the scan-list
    // rule also takes the channel out of the priority-channel list.
    if (channelView_ == ChannelView::Working && check(SettingCheck::ScanEnabled).checked &&
        currentRow_ != model::kRowsPerView)
        setScanListBox(currentRow_ - 1, false);
    const int recordIndex = currentRecord();
    channels_[static_cast<std::size_t>(recordIndex)].blankValues();
    refreshChannelRow(currentRow_, recordIndex);
    closeEditPanel();
}

// Row n shows record n. Both views leave the edit panel disabled with empty entries, so nothing
// typed for one view stays in the panel for the other.
void FormState::showWorkingChannels() {
    frameAt(FrameId::Scan).enabled = true;
    frameAt(FrameId::Channels).caption = kWorkingChannelsCaption;
    channelView_ = ChannelView::Working;
    frameAt(FrameId::ScanList).visible = true;
    for (int n = 1; n <= model::kRowsPerView; ++n) completeTonesAndRefresh(n, n);
    setViewButtons(ChannelView::Working);
    frameAt(FrameId::ChannelEdit).enabled = false;
    clearEditEntries();
}

void FormState::showTestChannels() {
    frameAt(FrameId::ScanList).visible = false;
    frameAt(FrameId::Scan).enabled = false;
    frameAt(FrameId::Channels).caption = kTestChannelsCaption;
    channelView_ = ChannelView::Test;
    // Row 1 shows record kFirstTestRecord, and each following row shows the next record.
    for (int row = 1; row <= model::kRowsPerView; ++row)
        completeTonesAndRefresh(row, row + model::kFirstTestRecord - 1);
    setViewButtons(ChannelView::Test);
    frameAt(FrameId::ChannelEdit).enabled = false;
    clearEditEntries();
}

void FormState::completeTonesAndRefresh(int row, int record) {
    // at() checks the record index, where selectRow and confirmChannel index without a check.
    model::ChannelRecord& r = channels_.at(static_cast<std::size_t>(record));
    for (Field f : {Field::RxTone, Field::TxTone}) r.setField(f, model::completeTone(r.field(f)));
    refreshChannelRow(row, record);
}

}  // namespace zq::editor
