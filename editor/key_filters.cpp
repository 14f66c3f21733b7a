#include "editor/form_state.h"

namespace zq::editor {

namespace {

constexpr char16_t kBackspace = 8;
const QString kNumberCharacters = QStringLiteral("0123456789.");

// Longest trimmed text that still accepts a new character without a selection to replace.
qsizetype typedLimit(Entry e) {
    return e == Entry::RxFrequency || e == Entry::TxFrequency ? 8 : 4;
}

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

char16_t FormState::filterSettingKey(SettingCombo, char16_t) {
    return 0;
}

}  // namespace zq::editor
