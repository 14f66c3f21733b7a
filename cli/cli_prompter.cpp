// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_prompter.h"

#include "i18n/shown_text.h"

namespace zq::cli {

using i18n::shownText;

// The title is ignored; flushing puts each question out at once, before the tool goes on.
bool CliPrompter::askOkCancel(const QString& text, const QString&) {
    err_ << shownText(text) << " -> OK\n";
    err_.flush();
    return true;
}

void CliPrompter::tell(const QString& text, const QString&, editor::MessageIcon) {
    err_ << shownText(text) << '\n';
    err_.flush();
}

}  // namespace zq::cli
