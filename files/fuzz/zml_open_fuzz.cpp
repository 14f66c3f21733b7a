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

zq::files::OpenResult openBytes(zq::editor::FormState& state, QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return zq::files::openConfiguration(state, buffer);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    NoQuestionsPrompter prompter;
    zq::editor::FormState state(prompter);
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (openBytes(state, input) == zq::files::OpenResult::Rejected) return 0;

    const zq::model::RadioConfiguration opened = state.configuration();
    zq::editor::FormState reopened(prompter);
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
