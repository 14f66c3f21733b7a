// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_prompter.h"
#include "commands.h"
#include "editor/form_state.h"
#include "file_arguments.h"
#include "files/configuration_file.h"
#include "files/zml_writer.h"

namespace zq::cli {

ExitCode runNew(CommandContext& context) {
    if (context.arguments.size() != 1 || isOption(context.arguments.front())) {
        context.err << "zq572ctl new: expects one file name\n";
        return ExitCode::Usage;
    }
    CliPrompter prompter(context.err);
    editor::FormState state(prompter);  // the start-up initialisation
    state.resetConfiguration();
    if (isStandardStream(context.arguments.front()))
        return writeStandardOutput(context, files::encodeConfiguration(state.configuration()))
                   ? ExitCode::Success
                   : ExitCode::Failure;
    // A failed save has already been told through the prompter.
    return files::saveConfiguration(state, context.arguments.front()) == files::SaveResult::Saved
               ? ExitCode::Success
               : ExitCode::Failure;
}

}  // namespace zq::cli
