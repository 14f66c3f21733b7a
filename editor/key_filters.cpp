// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/form_state.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace zq::editor {

namespace {

constexpr char16_t kBackspace = 8;
const QString kNumberCharacters = QStringLiteral("0123456789.");

// Longest trimmed text that still accepts a new character without a selection to replace.
qsizetype typedLimit(Entry e) {
    return e == Entry::RxFrequency || e == Entry::TxFrequency ? 8 : 4;
}

// Characters an entry never shows: a paste may bring them along (a spreadsheet cell's line end).
QString shownCharacters(const QString& text) {
    QString shown;
    for (const QChar c : text)
        if (c.isPrint() && !c.isSpace()) shown.append(c);
    return shown;
}

// The most of a refused paste that the message repeats.
constexpr qsizetype kQuotedPasteLength = 24;

}  // namespace

char16_t FormState::testText(char16_t keyIn, const QString& listString, bool editBackspace) {
    QString allowed = listString.toUpper();
    if (editBackspace) allowed.append(QChar(kBackspace));
    return allowed.contains(QChar(keyIn).toUpper(), Qt::CaseInsensitive) ? keyIn : char16_t{0};
}

char16_t FormState::filterEntryKey(Entry e, char16_t key, const QString& text, bool hasSelection) {
    const bool roomLeft = text.trimmed().size() <= typedLimit(e);
    return testText(key, roomLeft || hasSelection ? kNumberCharacters : QString(), true);
}

QString FormState::entryPasteRefusal(const QString& pasted, const QString& kept,
                                     const QString& result) {
    static const QRegularExpression plainNumber(QStringLiteral("^[0-9]*\\.?[0-9]*$"));
    const QString shown = shownCharacters(pasted);
    if (shown == shownCharacters(kept) && plainNumber.match(result.trimmed()).hasMatch()) return {};
    return QCoreApplication::translate("zq572", "“%1”不能照原样放进这个输入框，没有粘贴。")
        .arg(pasted.simplified().left(kQuotedPasteLength));
}

char16_t FormState::filterSettingKey(SettingCombo, char16_t) {
    return 0;
}

}  // namespace zq::editor
