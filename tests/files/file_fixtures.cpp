// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_fixtures.h"
#include "tests/support/form_state_test_access.h"

#include "model/channel_record.h"

namespace zq::test_support {

using editor::FormState;
using editor::SettingCheck;
using editor::SettingCombo;
using model::Field;

namespace {

// One channel's texts as typed into the form, keyed by its record number; reserved stays null
// unless a row gives it, and only then is the Reserved field filled, so every other record leaves
// that field as the reset left it.
struct RecordTexts {
    int record;
    const char* rxFrequency;
    const char* txFrequency;
    const char* rxTone;
    const char* txTone;
    const char* busyLock;
    const char* tailElimination;
    const char* reserved = nullptr;  // a file's own content; nothing else fills it
};

// Working channels hold completed tones (an open completes them); the test channel 20 keeps a
// whole-number tone, which is completed only when the test channels are shown.
const RecordTexts kRecords[] = {
    {1, "455.12500", "455.12500", "OFF", "OFF", "No", "Yes"},
    {2, "456.00000", "", "67.0", "OFF", "Yes", "No"},                    // receive only
    {3, "457.50000", "457.50000", "100.0", "250.3", "No", "No"},         // CTCSS
    {4, "458.00625", "459.00625", "D023N", "D754I", "Yes", "Yes"},       // DCS
    {5, "460.00000", "460.00000", "OFF", "测试", "No", "No", "备注AB"},  // Chinese texts
    {7, "461.02500", "466.02500", "D114N", "88.5", "No", "Yes"},
    {16, "469.99000", "469.99000", "OFF", "OFF", "No", "No"},
    {17, "450.00000", "450.00000", "OFF", "OFF", "No", "No"},     // test channel 1
    {20, "452.50000", "453.50000", "100", "D025I", "Yes", "No"},  // test channel 4
};

}  // namespace

// ZQ_GOLDEN_DIR is a string literal joined to "/" at compile time, so goldenPath("all_kinds.zml")
// gives that folder followed by "/all_kinds.zml".
QString goldenPath(const QString& name) {
    return QStringLiteral(ZQ_GOLDEN_DIR "/") + name;
}

// Resetting first means nothing typed by an earlier test leaks into the fixture; the band is
// picked before any channel is filled so every frequency is entered under 450-470MHz.
void fillAllKinds(FormState& state) {
    state.resetConfiguration();
    state.pickComboItem(SettingCombo::Band, 4);  // "450-470MHz", asked and answered OK
    for (const RecordTexts& t : kRecords) {
        test_support::RecordFiller r{state, t.record};
        r.setField(Field::RxFrequency, QString::fromUtf8(t.rxFrequency));
        r.setField(Field::TxFrequency, QString::fromUtf8(t.txFrequency));
        r.setField(Field::RxTone, QString::fromUtf8(t.rxTone));
        r.setField(Field::TxTone, QString::fromUtf8(t.txTone));
        r.setField(Field::BusyLock, QString::fromUtf8(t.busyLock));
        r.setField(Field::TailElimination, QString::fromUtf8(t.tailElimination));
        if (t.reserved) r.setField(Field::Reserved, QString::fromUtf8(t.reserved));
        // Only records numbered up to kRowsPerView have their row refreshed, with the record
        // number passed as both arguments; records 16, 17 and 20 are skipped whenever they exceed
        // that count.
        if (t.record <= model::kRowsPerView)
            editor::FormStateTestAccess::refreshChannelRow(state, t.record, t.record);
    }
    // The settings come after the channels; the priority channel text "CH07" names record 7, which
    // the table above fills.
    state.pickComboItem(SettingCombo::Bandwidth, 1);
    state.pickComboItem(SettingCombo::SquelchLevel, 3);
    state.pickComboItem(SettingCombo::TimeOutTimer, 1);
    state.pickComboItem(SettingCombo::MonitorKey, 1);
    state.setCheck(SettingCheck::BatterySave, false);
    state.setCheck(SettingCheck::ScanEnabled, true);
    state.setScanListBox(1, true);
    state.setScanListBox(6, true);
    state.pickComboItem(SettingCombo::RevertChannel, 3);  // "Priority" ticks priority scan
    state.setComboText(SettingCombo::PriorityChannel, QStringLiteral("CH07"));
    state.pickComboItem(SettingCombo::ScanMode, 1);
    state.pickComboItem(SettingCombo::DwellTime, 4);
    state.pickComboItem(SettingCombo::ResumeTime, 2);
    state.setCheck(SettingCheck::FixOption, true);
}

// Splitting "a\r\nb\r\n" gives "a\r", "b\r" and a last empty piece; the empty piece is dropped,
// then each trailing CR is chopped, leaving "a" and "b"; empty input yields an empty list.
QList<QByteArray> fileLines(const QByteArray& bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    for (QByteArray& line : lines)
        if (line.endsWith('\r')) line.chop(1);
    return lines;
}

}  // namespace zq::test_support
