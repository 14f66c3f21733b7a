// SPDX-License-Identifier: GPL-3.0-or-later
#include "fleet/radio_outcome_text.h"

#include <QCoreApplication>

namespace zq::fleet {

using i18n::shownFor;

QString outcomeText(const RadioOutcome& outcome, i18n::Reader reader) {
    // A failure takes precedence over any differences; the partial-write line is added only when
    // the transfer reported it among its details.
    if (outcome.result != transfer::TransferResult::Success) {
        // A radio left half-written says so, as one radio's failure does.
        if (!outcome.failureDetails.contains(transfer::kPartialWriteText))
            return i18n::shownText(outcome.failure);
        return i18n::shownText(outcome.failure) + u' ' +
               i18n::shownText(transfer::kPartialWriteText);
    }
    // Each line of the difference report counts as one difference.
    if (!outcome.differences.isEmpty())
        return shownFor(reader, QT_TRANSLATE_NOOP("zq572", "校验发现 %1 处不同"),
                        "verify: %1 differences")
            .arg(outcome.differences.size());
    if (outcome.verified)
        return shownFor(reader, QT_TRANSLATE_NOOP("zq572", "写频完成，校验通过"),
                        "written and verified");
    // Only a read fills in a configuration, so a write without verify reads as written.
    return outcome.configuration
               ? shownFor(reader, QT_TRANSLATE_NOOP("zq572", "读频完成"), "read")
               : shownFor(reader, QT_TRANSLATE_NOOP("zq572", "写频完成"), "written");
}

QStringList outcomeDetails(const RadioOutcome& outcome) {
    QStringList lines;
    // The partial-write line is skipped because outcomeText already appends it; failure lines come
    // before notes.
    for (const QString& line : outcome.failureDetails + outcome.notes)
        if (line != transfer::kPartialWriteText) lines << i18n::shownText(line);
    return lines;
}

}  // namespace zq::fleet
