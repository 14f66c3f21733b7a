#include "cli_prompter.h"

namespace zq::cli {

bool CliPrompter::askOkCancel(const QString& text, const QString&) {
    err_ << text << " -> OK\n";
    err_.flush();
    return true;
}

void CliPrompter::tell(const QString& text, const QString&, editor::MessageIcon) {
    err_ << text << '\n';
    err_.flush();
}

}  // namespace zq::cli
