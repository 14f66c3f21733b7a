// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codec/memory_map.h"
#include "codec/undecoded_codes.h"
#include "editor/controls.h"
#include "editor/prompter.h"
#include "model/radio_configuration.h"
#include "model/setting_table.h"
#include "model/value_lists.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

namespace zq::codec {
struct RadioReplies;
struct ScanBlockValues;
}  // namespace zq::codec

namespace zq::editor {

// The settings held by combo boxes, with the window's designer names beside them.
enum class SettingCombo {
    Model,            // Combo1
    Band,             // Combo14, pick-only, sorted
    Bandwidth,        // Combo13
    SquelchLevel,     // Combo2
    TimeOutTimer,     // Combo3
    MonitorKey,       // Combo12
    PriorityChannel,  // Combo9, sorted
    ScanMode,         // Combo5
    DwellTime,        // Combo6
    RevertChannel,    // Combo7
    ResumeTime,       // Combo8
};
inline constexpr int kSettingComboCount = 11;

// The settings held by check boxes (the scan list has its own fifteen boxes).
enum class SettingCheck {
    BatterySave,   // Check2
    Beep,          // Check5
    ScanEnabled,   // Check1
    PriorityScan,  // Check4
    FixOption,     // Check8, never visible
};
inline constexpr int kSettingCheckCount = 5;

// The setting of model::kSettingTable a control holds: its designer name, caption and list.
constexpr model::SettingId settingOf(SettingCombo c) {
    using S = model::SettingId;
    constexpr std::array<S, kSettingComboCount> kSettings{
        S::Model,        S::Band,          S::Bandwidth,       S::SquelchLevel,
        S::TimeOutTimer, S::MonitorKey,    S::PriorityChannel, S::ScanMode,
        S::DwellTime,    S::RevertChannel, S::ResumeTime};
    return kSettings[static_cast<std::size_t>(c)];
}
constexpr model::SettingId settingOf(SettingCheck c) {
    using S = model::SettingId;
    constexpr std::array<S, kSettingCheckCount> kSettings{S::BatterySave, S::Beep, S::ScanEnabled,
                                                          S::PriorityScan, S::FixOption};
    return kSettings[static_cast<std::size_t>(c)];
}

// The control that holds a setting: a combo box for a list, a check box for a check.
constexpr std::optional<SettingCombo> comboOf(model::SettingId id) {
    for (int c = 0; c < kSettingComboCount; ++c)
        if (settingOf(static_cast<SettingCombo>(c)) == id) return static_cast<SettingCombo>(c);
    return std::nullopt;
}
constexpr std::optional<SettingCheck> checkOf(model::SettingId id) {
    for (int c = 0; c < kSettingCheckCount; ++c)
        if (settingOf(static_cast<SettingCheck>(c)) == id) return static_cast<SettingCheck>(c);
    return std::nullopt;
}

// The channel edit panel's four typed entries.
enum class Entry {
    RxFrequency,  // Combo15
    TxFrequency,  // Combo16
    RxTone,       // Combo10, with the tone list
    TxTone,       // Combo11, with the tone list
};
inline constexpr int kEntryCount = 4;

enum class PanelCheck {
    BusyLock,         // Check6
    TailElimination,  // Check7
};
inline constexpr int kPanelCheckCount = 2;

enum class LabelId {
    Model,            // Label1 "机型："
    Band,             // Label2 "频段："
    Fix,              // Label3 "FIX", never visible
    SquelchLevel,     // Label4
    TimeOutTimer,     // Label5
    ScanEnabled,      // Label7
    BatterySave,      // Label8
    ScanMode,         // Label9
    DwellTime,        // Label10
    RevertChannel,    // Label11
    ResumeTime,       // Label12
    PriorityChannel,  // Label13
    PriorityScan,     // Label14
    RxTone,           // Label16
    BusyLock,         // Label17
    TailElimination,  // Label18
    RxFrequency,      // Label20
    TxTone,           // Label21
    TxFrequency,      // Label25
    MonitorKey,       // Label34
    Bandwidth,        // Label37
    Beep,             // Label38
};
inline constexpr int kLabelCount = 22;

enum class FrameId {
    ModelSelection,  // Frame1 "机型选择"
    Functions,       // Frame2 "功能设置"
    Scan,            // Frame3 "扫描设置"
    ChannelEdit,     // Frame4 "信道编辑"
    Channels,        // Frame5, caption "信道参数" or "测试信道参数"
    Receive,         // Frame6 "接受"
    Transmit,        // Frame7 "发送"
    ScanList,        // Frame10 "选扫描信道"
};
inline constexpr int kFrameCount = 8;

enum class ButtonId {
    Delete,       // Command1 "删除"
    Confirm,      // Command2 "确定"
    ShowWorking,  // Command3 "信道参数"
    ShowTest,     // Command4 "测试信道参数"
};
inline constexpr int kButtonCount = 4;

enum class ChannelView { Working, Test };

// Flags with which the program's own code changes settings without the questions and
// side effects meant for the user. Apart from bandConfirmArmed they are raised only around
// the code that needs them, by a GuardScope, and only inside the form state.
struct GuardFlags {
    bool scanConfirmSuppressed = false;
    bool bandChangeSilent = false;
    bool bandConfirmArmed = false;
    bool ignoreBandClick = false;
    bool loadingScanList = false;

    friend bool operator==(const GuardFlags&, const GuardFlags&) = default;
};

// One row of the channel list: the title and the six value cells, as last drawn.
struct ListRow {
    QString title;
    std::array<QString, 6> cells;

    friend bool operator==(const ListRow&, const ListRow&) = default;
};

// The main window's state without widgets: every control's value, list and flags, and the
// rules that run when a value changes, by the user or by the program's own code. The window,
// the command-line tool and the file commands all work through it, and a radio read is applied
// through it, so every rule exists once.
//
// A value type: copy it before an action and ask changesBetween() (form_changes.h) what the
// action changed, to update exactly those widgets.
class FormState {
  public:
    // Runs the start-up initialisation (model side: band, flags, list rows, start-up values).
    explicit FormState(Prompter& prompter);

    void setPrompter(Prompter& prompter) { prompter_ = &prompter; }
    Prompter& prompter() const { return *prompter_; }

    // ---- Reading ------------------------------------------------------------------------
    const ComboBox& combo(SettingCombo c) const;
    const CheckBox& check(SettingCheck c) const;
    // Why a box shows the state it does, when that is not plain to see (a tick left in a greyed
    // box that stops every write); empty otherwise. Follows the box's value and enabled state.
    QString checkHint(SettingCheck c) const;
    const CheckBox& scanListBox(int box) const;  // box 0..14 stands for channel box + 1
    const ComboBox& entry(Entry e) const;
    const CheckBox& panelCheck(PanelCheck c) const;
    const Label& label(LabelId l) const;
    const Frame& frame(FrameId f) const;
    const Button& button(ButtonId b) const;
    const ListRow& listRow(int row) const;  // row 1..16
    const model::ChannelTable& channels() const { return channels_; }
    const model::ChannelRecord& record(int index) const { return channels_.at(index); }
    ChannelView channelView() const { return channelView_; }
    int bandIndex() const { return bandIndex_; }
    // The row the panel was last loaded from (or confirmed, deleted); 0 before the first.
    int currentRow() const { return currentRow_; }
    // The record CurrentRow stands for in the current view; 0 while CurrentRow is 0.
    int currentRecord() const;
    // The row selected in the list now (1..16), 0 when none is; confirm and delete act on it.
    int selectedRow() const { return selectedRow_; }
    const GuardFlags& guards() const { return guards_; }
    // The configuration as the controls and the channel table hold it now.
    model::RadioConfiguration configuration() const;

    // ---- Changes that run the controls' rules ---------------------------------------------
    // A change of the band choice, by the user or by code (runs the band-change rule).
    void chooseBand(int position);
    // Sets a check box; its rule runs when the value changes.
    void setCheck(SettingCheck c, bool checked);
    void setScanListBox(int box, bool checked);
    // Sets a combo box's text as code does; no rule runs. The band list is pick-only: the text
    // of one of its items chooses that band as chooseBand does (the band-change rule runs when
    // the choice changes), any other text leaves the choice unchanged.
    void setComboText(SettingCombo c, const QString& text);
    // The user picks item `index` of a setting's list: sets the text and runs the list's rule
    // (the band-change rule for the band, the revert-channel rule for the revert channel).
    void pickComboItem(SettingCombo c, int index);
    // Settings lists accept no typed key: always 0.
    static char16_t filterSettingKey(SettingCombo c, char16_t key);

    // ---- Whole-configuration operations -------------------------------------------------
    // File/New.
    void resetConfiguration();

    // Whether the configuration differs from the one last kept: made at start-up or by
    // File/New, read from a radio, or opened from or saved to a file (the caller says so with
    // markKept, since opening and saving are the files' business). A change undone by hand is
    // no edit.
    bool hasUnsavedEdits() const;
    void markKept();

    // A whole read from the radio, once the radio has answered to the end: every block decoded
    // into the records and the settings, each setting through its control's own rules under
    // the guard flags, then the working channels shown, the working view's buttons, the channel
    // edit panel at rest and the scan list usable when scan is on.
    void applyRadioReplies(const codec::RadioReplies& replies);

    // The codes the last read met that the form cannot hold as the radio means them (each field
    // shows what it held before, or a text a write would send as another byte), in the order
    // of undecodedCodes(); none after File/New or a file load.
    std::vector<codec::UndecodedCode> undecodedCodes() const;
    // Those of them whose field still shows what the read left there: a write would put that
    // stand-in into a radio. Editing the field settles its code.
    std::vector<codec::UndecodedCode> substitutedValues() const;
    // A configuration from elsewhere (a file) takes the form's place: the last read's codes no
    // longer concern it.
    void forgetUndecodedCodes() { undecoded_.clear(); }

    // Loading a configuration file, item by item. Nothing is redrawn until showLoadedChannels.
    // The band named: shown and in force at once, without the band-change rule (no question,
    // no channel blanked). Nothing for a position outside the band list.
    void loadBand(int position);
    // A scan-list box, through its rule but before the records are in: a box is ticked even
    // for a channel that is still empty.
    void loadScanListBox(int box, bool checked);
    // The scan switch, through its rule without its question.
    void loadScanEnabled(bool checked);
    // One field of a record, as the file holds it (Reserved included).
    void loadChannelField(int record, model::Field field, const QString& text);
    // Records 1..16 tone-completed and drawn into the list.
    void showLoadedChannels();
    // Working view with its buttons, caption and frames, as after a file load: ChannelView
    // working, the view buttons, the channel frame's caption, the scan settings frame enabled,
    // the scan-list frame shown and the edit panel's frame disabled. Rows are not redrawn.
    void showWorkingView();

    // ---- Channel editor -------------------------------------------------------------------
    // The key filter: returns `key` when it may be typed, else 0. Backspace is code 8.
    static char16_t testText(char16_t keyIn, const QString& listString, bool editBackspace);
    // The entries' key handlers, given the entry's current text and whether text is selected.
    static char16_t filterEntryKey(Entry e, char16_t key, const QString& text, bool hasSelection);
    // A paste (or a drop) into an entry, once its characters have passed the key filter one by
    // one: `kept` are those the filter let through, `result` what the entry would then hold. A
    // paste must not turn into another value than the one pasted: it is refused when the filter
    // dropped a character the entry shows (whitespace and control characters it never shows),
    // or when the entry would not hold one plain number ("462.125.5"). Returns why, in the
    // user's language, or nothing when the paste may stand.
    static QString entryPasteRefusal(const QString& pasted, const QString& kept,
                                     const QString& result);
    // A click on the list: selects the row and loads it into the panel. 1..16; 0 (a click
    // that leaves no row selected) changes nothing.
    void selectRow(int row);
    // Moves the list's selection without loading the panel (keyboard moves, if the window
    // chooses not to load on them). 0..16, 0 for none.
    void setListSelection(int row);
    void setEntryText(Entry e, const QString& text);
    // The user chose an item from an entry's list (the list-choice tidy).
    void pickEntryItem(Entry e, int index);
    void setPanelCheck(PanelCheck c, bool checked);
    void confirmChannel();
    void deleteChannel();
    void showWorkingChannels();
    void showTestChannels();

  private:
    friend struct FormStateTestAccess;

    // The configuration as last kept (see hasUnsavedEdits).
    model::RadioConfiguration kept_;

    // Rules, each run when its control's value changes.
    void bandChanged();
    void scanEnabledChanged();
    void scanListBoxChanged(int box);
    void priorityScanChanged();
    void revertChannelPicked();

    template <typename E>
    static constexpr std::size_t slot(E e) {
        return static_cast<std::size_t>(e);
    }
    ComboBox& comboAt(SettingCombo c) { return combos_[slot(c)]; }
    CheckBox& checkAt(SettingCheck c) { return checks_[slot(c)]; }
    ComboBox& entryAt(Entry e) { return entries_[slot(e)]; }
    CheckBox& panelCheckAt(PanelCheck c) { return panelChecks_[slot(c)]; }
    Label& labelAt(LabelId l) { return labels_[slot(l)]; }
    Frame& frameAt(FrameId f) { return frames_[slot(f)]; }
    Button& buttonAt(ButtonId b) { return buttons_[slot(b)]; }

    void buildControls();
    void setLabelsEnabled(std::initializer_list<LabelId> ids, bool enabled);
    void setCombosEnabled(std::initializer_list<SettingCombo> ids, bool enabled);
    // Buttons and channel frame caption of a view; the button of the shown view is disabled.
    void setViewButtons(ChannelView view);
    void completeTonesAndRefresh(int row, int record);
    void blankAllChannels();
    void warnIfOutOfBand(Entry e, const QString& message, int lower, int upper);
    void refreshChannelRow(int row, int record);
    // Only the view buttons, the channel frame's caption and the scan settings frame enabled,
    // as a radio read sets them after its band block (it leaves the scan-list frame alone).
    void setWorkingViewButtons();
    // The channel edit panel at rest, as after a confirm, a delete or a radio read.
    void closeEditPanel();
    // The panel's entries emptied and its boxes unticked whenever it is closed, so that a greyed
    // panel never shows a channel that is gone (deleted, confirmed into the list, replaced).
    void clearEditEntries();

    // The settings blocks of a radio read.
    void applyScanReply(const codec::ReplyData& data);
    void applyScanOff();
    void applyScanOn(const codec::ScanBlockValues& scan);
    void applyScanListReply(const codec::ReplyData& data);
    void applyFunctionReply(const codec::ReplyData& data);
    void applyBandReply(const codec::ReplyData& data);

    // A code of the last read, with its field's text (a check as "True"/"False") as the read
    // left it.
    struct UndecodedValue {
        codec::UndecodedCode code;
        QString left;
    };
    static QString textOf(const model::RadioConfiguration& configuration,
                          const codec::UndecodedCode& code);
    std::vector<UndecodedValue> undecoded_;

    Prompter* prompter_;
    std::array<ComboBox, kSettingComboCount> combos_;
    std::array<CheckBox, kSettingCheckCount> checks_;
    std::array<CheckBox, model::kScanListSize> scanListBoxes_;
    std::array<ComboBox, kEntryCount> entries_;
    std::array<CheckBox, kPanelCheckCount> panelChecks_;
    std::array<Label, kLabelCount> labels_;
    std::array<Frame, kFrameCount> frames_;
    std::array<Button, kButtonCount> buttons_;
    std::array<ListRow, model::kRowsPerView> rows_;
    model::ChannelTable channels_;
    ChannelView channelView_ = ChannelView::Working;
    int bandIndex_ = model::kStartupBandPosition;
    int currentRow_ = 0;
    int selectedRow_ = 0;
    GuardFlags guards_;
};

}  // namespace zq::editor
