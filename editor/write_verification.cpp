#include "editor/write_verification.h"

#include "editor/values_held.h"
#include "model/configuration_diff.h"

#include <QCoreApplication>

namespace zq::editor {

namespace {

// The report is read by the user, in the user's language.
QString shown(const char* source) {
    return QCoreApplication::translate("zq572", source);
}

}  // namespace

QStringList verificationReport(const codec::RadioReplies& written,
                               const codec::RadioReplies& readBack,
                               const std::vector<std::uint16_t>& differingBlocks) {
    if (differingBlocks.empty()) return {};
    QStringList lines;
    for (const model::ConfigurationDifference& d :
         model::differences(configurationOfReplies(written), configurationOfReplies(readBack)))
        lines << model::describe(d, shown(QT_TRANSLATE_NOOP("zq572", "写入")),
                                 shown(QT_TRANSLATE_NOOP("zq572", "读回")));
    if (lines.isEmpty()) {
        for (std::uint16_t address : differingBlocks)
            lines << shown(QT_TRANSLATE_NOOP("zq572", "块 0x%1: 读回的数据与写入的不同"))
                         .arg(QString::number(address, 16).toUpper().rightJustified(4, u'0'));
    }
    return lines;
}

}  // namespace zq::editor
