// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_prompter.h"
#include "commands.h"
#include "editor/form_state.h"
#include "file_arguments.h"
#include "files/channel_plan_csv.h"
#include "files/configuration_file.h"
#include "model/channel_record.h"

namespace zq::cli {

ExitCode runExportCsv(CommandContext& context) {
    const QStringList& arguments = context.arguments;
    if (arguments.size() != 2 || isOption(arguments[0]) || isOption(arguments[1])) {
        context.err << "zq572ctl export-csv: expects a configuration file and a CSV file\n";
        return ExitCode::Usage;
    }
    const QString& configuration = arguments[0];
    const QString& csv = arguments[1];
    CliPrompter prompter(context.err);
    editor::FormState state(prompter);
    if (openConfigurationArgument(context, state, configuration) == files::OpenResult::Rejected)
        return ExitCode::FileRejected;
    files::CsvExportResult result;
    if (isStandardStream(csv)) {
        // The plan is the output: the count goes with the messages.
        const QByteArray plan = files::channelPlanCsv(state.configuration());
        // A failure is told there, with why.
        if (!writeStandardOutput(context, plan, u"export-csv")) return ExitCode::Failure;
        result.ok = true;
        result.warnings = files::channelPlanWarnings(state.configuration());
        for (int channel = 1; channel <= model::kRowsPerView; ++channel)
            if (!state.configuration().channels[static_cast<std::size_t>(channel)].isEmpty())
                ++result.exported;  // the rows of a plan: its channels that are not empty
    } else {
        result = files::exportChannelsCsv(state.configuration(), csv);
    }
    // The plan is complete all the same: a warning, not a failure.
    for (const QString& warning : result.warnings)
        context.err << "zq572ctl export-csv: warning: " << warning << '\n';
    if (!result.ok) {
        context.err << "zq572ctl export-csv: cannot write " << outputName(csv);
        if (!result.error.isEmpty()) context.err << ": " << result.error;
        context.err << '\n';
        return ExitCode::Failure;
    }
    QTextStream& told = isStandardStream(csv) ? context.err : context.out;
    told << result.exported << (result.exported == 1 ? " channel" : " channels") << " of "
         << inputName(configuration) << " written to " << outputName(csv) << '\n';
    return ExitCode::Success;
}

}  // namespace zq::cli
