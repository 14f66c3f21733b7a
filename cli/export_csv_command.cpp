#include "cli_prompter.h"
#include "commands.h"
#include "editor/form_state.h"
#include "files/channel_plan_csv.h"
#include "files/configuration_file.h"

namespace zq::cli {

ExitCode runExportCsv(CommandContext& context) {
    const QStringList& arguments = context.arguments;
    if (arguments.size() != 2 || arguments[0].startsWith(QLatin1Char('-')) ||
        arguments[1].startsWith(QLatin1Char('-'))) {
        context.err << "zq572ctl export-csv: expects a configuration file and a CSV file\n";
        return ExitCode::Usage;
    }
    const QString& configuration = arguments[0];
    const QString& csv = arguments[1];
    CliPrompter prompter(context.err);
    editor::FormState state(prompter);
    // A rejected file has already been told through the prompter.
    if (files::openConfiguration(state, configuration) == files::OpenResult::Rejected)
        return ExitCode::FileRejected;
    const files::CsvExportResult result = files::exportChannelsCsv(state.configuration(), csv);
    if (!result.ok) {
        context.err << "zq572ctl export-csv: cannot write " << csv << ": " << result.error << '\n';
        return ExitCode::Failure;
    }
    context.out << result.exported << (result.exported == 1 ? " channel" : " channels") << " of "
                << configuration << " written to " << csv << '\n';
    return ExitCode::Success;
}

}  // namespace zq::cli
