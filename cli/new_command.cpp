// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_prompter.h"
#include "commands.h"
#include "editor/form_state.h"
#include "file_arguments.h"
#include "files/configuration_file.h"
#include "files/zml_writer.h"

#include <QFileInfo>

namespace zq::cli {

ExitCode runNew(CommandContext& context) {
    QStringList arguments = context.arguments;
    const bool force = arguments.removeAll(QStringLiteral("--force")) > 0;
    if (arguments.size() != 1 || isOption(arguments.front())) {
        context.err << "zq572ctl new: expects one file name (and --force to replace a file)\n";
        return ExitCode::Usage;
    }
    const QString& file = arguments.front();
    CliPrompter prompter(context.err);
    editor::FormState state(prompter);  // the start-up initialisation
    state.resetConfiguration();
    if (isStandardStream(file))
        return writeStandardOutput(context, files::encodeConfiguration(state.configuration()),
                                   u"new")
                   ? ExitCode::Success
                   : ExitCode::Failure;
    // A template never takes the place of a configuration by accident; a dangling link counts
    // as something there too.
    const QFileInfo existing(file);
    if (!force && (existing.exists() || existing.isSymLink())) {
        context.err << "zq572ctl new: " << outputName(file)
                    << " already exists; nothing was written (--force replaces it)\n";
        return ExitCode::Failure;
    }
    // A failed save has already been told through the prompter.
    return files::saveConfiguration(state, file) == files::SaveResult::Saved ? ExitCode::Success
                                                                             : ExitCode::Failure;
}

}  // namespace zq::cli
