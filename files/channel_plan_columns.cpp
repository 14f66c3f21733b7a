// SPDX-License-Identifier: GPL-3.0-or-later
#include "channel_plan_columns.h"

namespace zq::files {

std::optional<PlanLayout> planLayout(const QStringList& header) {
    PlanLayout layout;
    layout.position.fill(-1);
    for (qsizetype i = 0; i < header.size(); ++i) {
        for (std::size_t column = 0; column < kPlanColumnNames.size(); ++column) {
            if (header[i] != kPlanColumnNames[column]) continue;
            // A name twice leaves no way to tell which of the two is meant.
            if (layout.position[column] >= 0) return std::nullopt;
            layout.position[column] = i;
        }
    }
    if (!layout.has(PlanColumn::Location) || !layout.has(PlanColumn::Frequency))
        return std::nullopt;
    return layout;
}

}  // namespace zq::files
