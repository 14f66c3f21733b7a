// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for opening configuration files: any bytes must be survived, Open must never
// ask the user anything, and whatever it accepted must save and reopen to the same
// configuration (nothing read is lost or changed by a save).
#include "editor/form_state.h"
#include "files/configuration_file.h"
#include "files/zml_writer.h"

#include <QBuffer>
#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

class NoQuestionsPrompter : public zq::editor::Prompter {
  public:
    bool askOkCancel(const QString& text, const QString&) override {
        std::fprintf(stderr, "Open asked: %s\n", qPrintable(text));
        std::abort();
    }
    void tell(const QString&, const QString&, zq::editor::MessageIcon) override {}
};

// Building a form runs the whole start-up initialisation, two forms took a quarter of each run;
// a copy of one built once is the same state (the form is a value type) for far less.
const zq::editor::FormState& freshForm() {
    static NoQuestionsPrompter prompter;
    static const zq::editor::FormState form(prompter);
    return form;
}

zq::files::OpenResult openBytes(zq::editor::FormState& state, QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return zq::files::openConfiguration(state, buffer);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zq::editor::FormState state = freshForm();
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (openBytes(state, input) == zq::files::OpenResult::Rejected) return 0;

    const zq::model::RadioConfiguration opened = state.configuration();
    zq::editor::FormState reopened = freshForm();
    if (openBytes(reopened, zq::files::encodeConfiguration(opened)) !=
        zq::files::OpenResult::Opened) {
        std::fprintf(stderr, "a saved file was rejected\n");
        std::abort();
    }
    if (!(reopened.configuration() == opened)) {
        std::fprintf(stderr, "save and reopen changed the configuration\n");
        std::abort();
    }
    return 0;
}
