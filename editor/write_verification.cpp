#include "editor/write_verification.h"

#include "editor/form_state.h"
#include "model/configuration_diff.h"

namespace zq::editor {

namespace {

// Applying a read raises its guard flags, so no question is ever asked.
model::RadioConfiguration decoded(const codec::RadioReplies& replies) {
    SilentPrompter silent;
    FormState form(silent);
    form.applyRadioReplies(replies);
    return form.configuration();
}

}  // namespace

QStringList verificationReport(const codec::RadioReplies& written,
                               const codec::RadioReplies& readBack,
                               const std::vector<std::uint16_t>& differingBlocks) {
    if (differingBlocks.empty()) return {};
    QStringList lines;
    for (const model::ConfigurationDifference& d :
         model::differences(decoded(written), decoded(readBack)))
        lines << model::describe(d, u"写入", u"读回");
    if (lines.isEmpty()) {
        for (std::uint16_t address : differingBlocks)
            lines << QStringLiteral("块 0x%1: 读回的数据与写入的不同")
                         .arg(QString::number(address, 16).toUpper().rightJustified(4, u'0'));
    }
    return lines;
}

}  // namespace zq::editor
