// SPDX-License-Identifier: GPL-3.0-or-later
#include "configuration_file.h"

#include "model/number_text.h"
#include "model/value_lists.h"
#include "read_only_file.h"
#include "zml_format.h"
#include "zml_items.h"
#include "zml_writer.h"

#include "storage/file_limits.h"
#include "storage/small_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>

namespace zq::files {

namespace {

using editor::FormState;
using editor::SettingCheck;
using editor::SettingCombo;

// A check box takes 0 or 1; any other number is a value the control refuses.
std::optional<bool> checkValue(const ZmlItems& items, int item) {
    const std::optional<int> value = items.number(item);
    if (!value || *value > 1) return std::nullopt;
    return *value == 1;
}

void applyText(FormState& state, const ZmlItems& items, int item, SettingCombo combo) {
    if (const std::optional<QString> text = items.text(item)) state.setComboText(combo, *text);
}

void applyCheck(FormState& state, const ZmlItems& items, int item, SettingCheck check) {
    if (const std::optional<bool> value = checkValue(items, item)) state.setCheck(check, *value);
}

void applyBand(FormState& state, const ZmlItems& items) {
    const std::optional<QString> text = items.text(item::kBand);
    if (!text) return;
    // The shown band and BandIndex follow the same trimmed text, so they never disagree.
    if (const std::optional<int> position = model::bandPosition(text->trimmed()))
        state.loadBand(*position);
}

void applyScanList(FormState& state, const ZmlItems& items) {
    for (int box = 0; box < model::kScanListSize; ++box)
        if (const std::optional<bool> value = checkValue(items, item::kFirstScanListBox + box))
            state.loadScanListBox(box, *value);
}

void applyScanEnabled(FormState& state, const ZmlItems& items) {
    if (const std::optional<bool> value = checkValue(items, item::kScanEnabled))
        state.loadScanEnabled(*value);
}

void applyRecords(FormState& state, const ZmlItems& items) {
    for (int record = kFirstFileRecord; record <= kLastFileRecord; ++record)
        for (std::size_t offset = 0; offset < kFileFieldOrder.size(); ++offset)
            if (const std::optional<QString> text =
                    items.text(recordItem(record, static_cast<int>(offset))))
                state.loadChannelField(record, kFileFieldOrder[offset], *text);
}

// Open's one check is the model on the first line: it is the line a wrong file fails at.
QString notAConfiguration(const ZmlItems& items) {
    if (items.lineCount() == 0) return QCoreApplication::translate("zq572", "文件是空的");
    return QCoreApplication::translate("zq572", "不是对讲机配置文件（第 %1 行）").arg(item::kModel);
}

OpenResult rejected(FormState& state, const QString& why, QString* whyRejected) {
    state.setComboText(SettingCombo::Model, model::kModels[0].toString());
    state.prompter().tell(kOpenFailedText, editor::kSystemTitle, editor::MessageIcon::Warning);
    if (whyRejected) *whyRejected = why;
    return OpenResult::Rejected;
}

OpenResult applyItems(FormState& state, const ZmlItems& items, QString* whyRejected) {
    const std::optional<QString> model = items.text(item::kModel);
    state.setComboText(SettingCombo::Model, model.value_or(QString()));
    if (!model || model->trimmed() != model::kModels[0])
        return rejected(state, notAConfiguration(items), whyRejected);
    state.forgetUndecodedCodes();

    // In the file's order, which is the order in which the controls' rules expect them.
    for (model::SettingId id : model::settingsInFileOrder()) {
        const int item = model::settingEntry(id).fileItem;
        switch (id) {
            case model::SettingId::Model:
                break;  // read above
            case model::SettingId::Band:
                applyBand(state, items);
                break;
            case model::SettingId::ScanList:
                applyScanList(state, items);
                break;
            case model::SettingId::ScanEnabled:
                applyScanEnabled(state, items);
                break;
            default:
                if (const std::optional<SettingCombo> combo = editor::comboOf(id))
                    applyText(state, items, item, *combo);
                else if (const std::optional<SettingCheck> check = editor::checkOf(id))
                    applyCheck(state, items, item, *check);
                break;
        }
    }
    applyRecords(state, items);
    state.showLoadedChannels();
    state.showWorkingView();
    return OpenResult::Opened;
}

// A failure is told through the form's prompter, with why and which file.
SaveResult saveResult(const FormState& state, WriteOutcome outcome,
                      const storage::FileResult& why) {
    if (outcome == WriteOutcome::Written) return SaveResult::Saved;
    state.prompter().tell(saveFailedMessage(why), editor::kSystemTitle,
                          editor::MessageIcon::Warning);
    return outcome == WriteOutcome::TargetReadOnly ? SaveResult::TargetReadOnly
                                                   : SaveResult::WriteFailed;
}

}  // namespace

QString saveFailedMessage(const storage::FileResult& why) {
    return QStringLiteral("%1\n%2\n%3")
        .arg(kSaveFailedText, why.reason(), QDir::toNativeSeparators(why.path()));
}

SaveResult saveConfiguration(const FormState& state, const QString& path,
                             const storage::SystemCalls* calls) {
    storage::FileResult why;
    const WriteOutcome outcome =
        writeReadOnlyFile(path, encodeConfiguration(state.configuration()), &why, calls);
    return saveResult(state, outcome, why);
}

SaveResult replaceConfiguration(const FormState& state, const QString& path,
                                const storage::SystemCalls* calls) {
    storage::FileResult why;
    const WriteOutcome outcome =
        replaceReadOnlyFile(path, encodeConfiguration(state.configuration()), &why, calls);
    return saveResult(state, outcome, why);
}

OpenResult openConfiguration(FormState& state, QIODevice& device, QString* whyRejected) {
    return applyItems(state, ZmlItems::read(device), whyRejected);
}

OpenResult openConfiguration(FormState& state, const QString& path, QString* whyRejected) {
    // A folder, a device, a pipe, a missing or an oversized file has no first item; it is
    // rejected like any other wrong file, at once.
    storage::SmallFile file = storage::readSmallFile(path, storage::kDocumentSizeLimit);
    if (!file.result.ok()) {
        // As for any other wrong file: the model's text is emptied, then put back.
        state.setComboText(SettingCombo::Model, QString());
        return rejected(state, file.result.reason(), whyRejected);
    }
    QBuffer buffer(&file.bytes);
    buffer.open(QIODevice::ReadOnly);
    return openConfiguration(state, buffer, whyRejected);
}

}  // namespace zq::files
