// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_prompter.h"
#include "commands.h"
#include "editor/form_state.h"
#include "file_arguments.h"
#include "files/configuration_file.h"
#include "model/configuration_diff.h"

#include <optional>

namespace zq::cli {

namespace {

// The configuration a file gives once opened the way the window opens it, so that both sides
// pass through the same rules; nothing when the file is rejected (told with its name).
std::optional<model::RadioConfiguration> openedConfiguration(CommandContext& context,
                                                             const QString& path) {
    CliPrompter prompter(context.err);
    editor::FormState state(prompter);
    if (openConfigurationArgument(context, state, path) == files::OpenResult::Rejected)
        return std::nullopt;
    return state.configuration();
}

}  // namespace

ExitCode runDiff(CommandContext& context) {
    const QStringList& arguments = context.arguments;
    if (arguments.size() != 2 || isOption(arguments[0]) || isOption(arguments[1])) {
        context.err << "zq572ctl diff: expects two file names\n";
        return ExitCode::Usage;
    }
    if (isStandardStream(arguments[0]) && isStandardStream(arguments[1])) {
        context.err << "zq572ctl diff: standard input can be only one of the two files\n";
        return ExitCode::Usage;
    }
    const std::optional<model::RadioConfiguration> a = openedConfiguration(context, arguments[0]);
    if (!a) return ExitCode::FileRejected;
    const std::optional<model::RadioConfiguration> b = openedConfiguration(context, arguments[1]);
    if (!b) return ExitCode::FileRejected;

    const std::vector<model::ConfigurationDifference> found = model::differences(*a, *b);
    for (const model::ConfigurationDifference& difference : found)
        context.out << model::describe(difference, u"A", u"B") << '\n';
    return found.empty() ? ExitCode::Success : ExitCode::Different;
}

}  // namespace zq::cli
