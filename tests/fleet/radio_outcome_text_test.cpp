// SPDX-License-Identifier: GPL-3.0-or-later
// What became of one radio of a fleet, in the fleet dialog's words (its Chinese source texts;
// the English comes from the translation) and in zq572ctl's own English, side by side.
#include "fleet/radio_outcome_text.h"

#include <gtest/gtest.h>

namespace zq::fleet {
namespace {

using i18n::Reader;
using transfer::TransferResult;

TEST(RadioOutcomeText, EachEndingInBothPrograms) {
    const QString failure = QString::fromUtf8("对讲机没有响应");
    const struct {
        const char* name;
        RadioOutcome outcome;
        QString window;
        QString commandLine;
    } cases[] = {
        {"failed", {.result = TransferResult::NoRadio, .failure = failure}, failure, failure},
        // A radio left half-written says so in its row, as the single radio's failure does.
        {"half-written",
         {.result = TransferResult::ConnectionError,
          .failure = failure,
          .failureDetails = {transfer::kPartialWriteText}},
         failure + u' ' + transfer::kPartialWriteText,
         failure + u' ' + transfer::kPartialWriteText},
        {"differences found",
         {.result = TransferResult::Success, .verified = true, .differences = {"a", "b", "c"}},
         QString::fromUtf8("校验发现 3 处不同"),
         "verify: 3 differences"},
        {"verified",
         {.result = TransferResult::Success, .verified = true},
         QString::fromUtf8("写频完成，校验通过"),
         "written and verified"},
        {"written", {.result = TransferResult::Success}, QString::fromUtf8("写频完成"), "written"},
        {"read",
         {.result = TransferResult::Success, .configuration = model::RadioConfiguration{}},
         QString::fromUtf8("读频完成"),
         "read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(outcomeText(c.outcome, Reader::Window), c.window);
        EXPECT_EQ(outcomeText(c.outcome, Reader::CommandLine), c.commandLine);
    }
}

}  // namespace
}  // namespace zq::fleet
