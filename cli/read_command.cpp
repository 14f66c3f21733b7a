// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_prompter.h"
#include "commands.h"
#include "console.h"
#include "editor/form_state.h"
#include "file_arguments.h"
#include "files/configuration_file.h"
#include "files/zml_writer.h"
#include "fleet_command.h"
#include "radio_connection.h"
#include "radio_options.h"
#include "single_radio.h"
#include "undecoded_warning.h"

#include <cerrno>

namespace zq::cli {

// Checks the option combination and sends --out-dir to the fleet runner. Otherwise it reads one
// radio, decodes its replies into a form and saves them to --out or standard output, and the exit
// status takes in undecoded codes and a lost trace.
ExitCode runRead(CommandContext& context) {
    QString error;
    const std::optional<RadioOptions> options = parseRadioOptions(context.arguments, error);
    // One radio into --out, or any number into a file each in --out-dir.
    if (!options || options->ports.isEmpty() ||
        options->out.isEmpty() == options->outDir.isEmpty() ||
        (!options->out.isEmpty() && options->ports.size() > 1) || options->verify ||
        options->allowEmpty || options->force || !options->files.isEmpty()) {
        // An empty error means the parse itself succeeded and only the combination is wrong, so
        // the usage line is shown: "--port A --port B --out x.zml" parses but lands here because
        // --out takes one radio.
        context.err << "zq572ctl read: "
                    << (error.isEmpty() ? QStringLiteral("expects --port DEVICE --out FILE.zml, or "
                                                         "--port DEVICE [--port DEVICE...] "
                                                         "--out-dir DIR")
                                        : error)
                    << '\n';
        return ExitCode::Usage;
    }
    // The files of several radios cannot share the one standard stream that --out - offers.
    if (isStandardStream(options->outDir)) {
        context.err << "zq572ctl read: --out-dir takes a folder; standard output holds one file "
                       "(--out -)\n";
        return ExitCode::Usage;
    }
    if (isStandardStream(options->out) && isStandardStream(options->trace)) {
        context.err << "zq572ctl read: the configuration and the trace cannot both go to "
                       "standard output\n";
        return ExitCode::Usage;
    }
    const fleet::RadioJob job{fleet::RadioTask::Read};
    // Each radio then gets its own file in --out-dir; everything below serves --out alone.
    if (!options->outDir.isEmpty()) return runFleetCommand(context, *options, job);

    bool traceKept = true;
    const std::variant<fleet::RadioOutcome, ExitCode> ran =
        runSingleRadio(context, *options, job, &traceKept);
    // An ExitCode here means the command ended with no outcome to use: the trace could not be
    // written, the port was busy or a signal stopped it.
    if (const ExitCode* ended = std::get_if<ExitCode>(&ran)) return *ended;
    const fleet::RadioOutcome& read = std::get<fleet::RadioOutcome>(ran);
    // A failed transfer saves nothing and exits with the status its result maps to.
    if (read.result != transfer::TransferResult::Success) return exitCodeOf(read.result);
    CliPrompter prompter(context.err);
    editor::FormState form(prompter);
    form.applyRadioReplies(read.replies);
    // What was read is saved even when its trace was not kept.
    const bool saved =
        isStandardStream(options->out)
            ? writeStandardOutput(context, files::encodeConfiguration(form.configuration()),
                                  u"read")
            : files::saveConfiguration(form, options->out) == files::SaveResult::Saved;
    if (!saved) return withTrace(ExitCode::Failure, traceKept);
    // A lost trace turns only Success into Failure, so CodesUndecoded survives it and a failed
    // save above stays Failure.
    return withTrace(tellUndecodedCodes(context, form.undecodedCodes(), read.memoryPath)
                         ? ExitCode::CodesUndecoded
                         : ExitCode::Success,
                     traceKept);
}

}  // namespace zq::cli
