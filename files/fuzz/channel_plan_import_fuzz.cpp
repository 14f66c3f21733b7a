// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for importing channel plans: any bytes must be survived, an import must
// never ask the user anything, a refused plan must leave the form as it was, and a plan that was
// taken must export, import into a new configuration and export again to the same bytes.
#include "editor/form_state.h"
#include "files/channel_plan_csv.h"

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
        std::fprintf(stderr, "the import asked: %s\n", qPrintable(text));
        std::abort();
    }
    void tell(const QString& text, const QString&, zq::editor::MessageIcon) override {
        std::fprintf(stderr, "the import told: %s\n", qPrintable(text));
        std::abort();
    }
};

// A new configuration, built once: the form is a value type, and its start-up is the slow part.
const zq::editor::FormState& freshForm() {
    static NoQuestionsPrompter prompter;
    static const zq::editor::FormState form = [] {
        zq::editor::FormState state(prompter);
        state.resetConfiguration();
        return state;
    }();
    return form;
}

zq::files::CsvImportResult importBytes(zq::editor::FormState& state, QByteArray bytes,
                                       zq::files::CsvImportOptions options) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return zq::files::importChannelsCsv(state, buffer, options);
}

void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const bool renumber : {false, true}) {
        zq::editor::FormState state = freshForm();
        const zq::files::CsvImportResult result =
            importBytes(state, input, {.chooseBand = true, .renumber = renumber});
        if (!result.ok) {
            if (result.problems.empty()) fail("a plan was refused without a reason");
            if (!(state.configuration() == freshForm().configuration()))
                fail("a refused plan changed the configuration");
            continue;
        }
        const QByteArray exported = zq::files::channelPlanCsv(state.configuration());
        zq::editor::FormState again = freshForm();
        if (!importBytes(again, exported, {.chooseBand = true}).ok)
            fail("an exported plan was refused");
        if (zq::files::channelPlanCsv(again.configuration()) != exported)
            fail("export, import and export gave other bytes");
    }
    return 0;
}
