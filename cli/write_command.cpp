// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_prompter.h"
#include "commands.h"
#include "console.h"
#include "editor/form_state.h"
#include "editor/values_held.h"
#include "file_arguments.h"
#include "files/configuration_file.h"
#include "fleet_command.h"
#include "history_keeping.h"
#include "radio_connection.h"
#include "radio_options.h"
#include "single_radio.h"

#include "editor/undecoded_values.h"
#include "files/history.h"
#include "files/zml_writer.h"
#include "storage/file_limits.h"
#include "storage/small_file.h"

#include "i18n/shown_text.h"

namespace zq::cli {

namespace {

// A configuration without channels empties the radio: only a person at a terminal (or a test's
// answers) may say yes; a script has to ask for it with --allow-empty.
bool emptyWriteConfirmed(CommandContext& context) {
    const bool terminal = inputIsTerminal() && errorIsTerminal();
    if (!context.input && !terminal) return false;
    context.err << i18n::shownText(editor::kEmptyWriteQuestion) << " [y/N] ";
    context.err.flush();
    QTextStream terminalInput(stdin);
    const QString answer =
        (context.input ? *context.input : terminalInput).readLine().trimmed().toLower();
    return answer == QLatin1String("y") || answer == QLatin1String("yes");
}

// The codes that the values of `file` stand in for: a read that met codes it could not decode
// kept its configuration in the history with the radio's memory beside it, and a file of the
// same bytes is that configuration. A .zml has no room for a mark of its own (its items are
// fixed and dealers' files must stay as they are), so the history is where this is known.
std::vector<codec::UndecodedCode> standInsOf(CommandContext& context, const QString& file,
                                             const editor::FormState& form) {
    const files::History history(historyFolderOf(context));
    // The file as it is, or as the form holds it (standard input, a file saved elsewhere with
    // other line ends).
    std::vector<QByteArray> forms{files::encodeConfiguration(form.configuration())};
    if (!isStandardStream(file)) {
        const storage::SmallFile kept = storage::readSmallFile(file, storage::kDocumentSizeLimit);
        if (kept.result.ok() && kept.bytes != forms.front()) forms.push_back(kept.bytes);
    }
    for (const QByteArray& bytes : forms)
        if (const std::optional<codec::RadioReplies> memory = history.memoryOfRead(bytes))
            return codec::undecodedCodes(*memory);
    return {};
}

}  // namespace

ExitCode runWrite(CommandContext& context) {
    QString error;
    const std::optional<RadioOptions> options = parseRadioOptions(context.arguments, error);
    if (!options || options->ports.isEmpty() || options->files.size() != 1 ||
        !options->out.isEmpty() || !options->outDir.isEmpty()) {
        context.err << "zq572ctl write: "
                    << (error.isEmpty()
                            ? QStringLiteral("expects --port DEVICE [--port DEVICE...] FILE.zml")
                            : error)
                    << '\n';
        return ExitCode::Usage;
    }
    CliPrompter prompter(context.err);
    editor::FormState form(prompter);
    const QString& file = options->files.front();
    if (openConfigurationArgument(context, form, file) != files::OpenResult::Opened)
        return ExitCode::FileRejected;
    const fleet::RadioJob job{fleet::RadioTask::Write, form.configuration(), options->verify};
    if (const auto unwritable = fleet::unwritableValues(job.configuration); !unwritable.empty()) {
        context.err << editor::unwritableValuesMessage(unwritable) << '\n';
        return ExitCode::ValuesUnwritable;
    }
    if (!options->force) {
        if (const auto standIns = standInsOf(context, file, form); !standIns.empty()) {
            context.err << "zq572ctl write: " << inputName(file)
                        << " was read from a radio holding codes the read could not decode; "
                           "these values stand in for them:\n"
                        << editor::undecodedLines(standIns).join(u'\n')
                        << "\nGive --force to write it all the same.\n";
            return ExitCode::ValuesUnwritable;
        }
    }
    // A configuration that came on standard input leaves nothing there to answer with.
    if (fleet::writesEmptyConfiguration(job.configuration) && !options->allowEmpty &&
        (isStandardStream(file) || !emptyWriteConfirmed(context))) {
        context.err << "zq572ctl write: " << inputName(file)
                    << " holds no channel; writing it would empty every channel of the radio. "
                       "Give --allow-empty to write it all the same.\n";
        return ExitCode::ValuesUnwritable;
    }
    if (options->ports.size() > 1) return runFleetCommand(context, *options, job);

    bool traceKept = true;
    const std::variant<fleet::RadioOutcome, ExitCode> ran =
        runSingleRadio(context, *options, job, &traceKept);
    if (const ExitCode* ended = std::get_if<ExitCode>(&ran)) return *ended;
    // A radio that stops answering while it is read back is told by the read's own message and
    // status, never as a mismatch.
    const fleet::RadioOutcome& outcome = std::get<fleet::RadioOutcome>(ran);
    if (!outcome.verified) return withTrace(exitCodeOf(outcome), traceKept);
    if (outcome.differences.isEmpty()) {
        context.err << "zq572ctl write: verified, the radio holds what was written\n";
        return withTrace(ExitCode::Success, traceKept);
    }
    // The headline and its lines go to one stream, so that nothing can come between them or
    // print them in another order.
    context.out << "zq572ctl write: the radio does not hold what was written:\n";
    for (const QString& line : outcome.differences) context.out << line << '\n';
    return ExitCode::VerifyMismatch;
}

}  // namespace zq::cli
