// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_folders.h"
#include "commands.h"
#include "secret_input.h"

#include "i18n/shown_text.h"

#include "link/settings_file.h"
#include "service/service_credentials.h"

#include <QDir>

namespace zq::cli {

namespace {

// A stopped read changes nothing; the exit status names the signal, SIGTERM giving
// StoppedByTerminate and SIGINT or any other signal giving StoppedByInterrupt.
ExitCode stoppedExitCode(CommandContext& context, int signal) {
    context.err << "zq572ctl service-password: stopped; nothing changed\n";
    return exitCodeOfSignal(signal);
}

// readSecretLine refuses an over-long line rather than cutting it, so nothing is stored.
ExitCode tooLong(CommandContext& context) {
    context.err << "zq572ctl service-password: the password is longer than "
                << service::kPasswordLimitBytes << " bytes; nothing changed\n";
    return ExitCode::Failure;
}

}  // namespace

// Sets the password of the service-mode login, kept as a salted hash beside the settings file.
// The password never appears on the terminal, in the file or in any message.
ExitCode runServicePassword(CommandContext& context) {
    QString user;
    const QStringList& args = context.arguments;
    // Only --user NAME is accepted, and a repeated --user keeps the last name. A trailing --user,
    // or one with an empty value, falls to the else branch: "--user" alone gives "unexpected
    // argument '--user'".
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--user") && i + 1 < args.size() && !args[i + 1].isEmpty()) {
            user = args[++i];
        } else {
            context.err << "zq572ctl service-password: unexpected argument '" << args[i] << "'\n";
            return ExitCode::Usage;
        }
    }
    // The login window's name field takes a line a person types; a name it cannot hold would
    // lock everyone out.
    if (!user.isEmpty() && !service::isAcceptableUserName(user)) {
        context.err << "zq572ctl service-password: the user name must be 1 to "
                    << service::kUserNameLimit
                    << " characters, without control characters (a line end, a tab, ...) and "
                       "without blanks at either end; nothing changed\n";
        return ExitCode::Usage;
    }
    const link::SettingsFile settings(settingsFoldersOf(context.settingsFolder));
    // The credentials file lies beside the settings file; the path is empty when there is no
    // settings folder.
    const QString path = settings.siblingPath(service::kCredentialsFileName);
    // Never in the working folder: without a settings folder there is nowhere to keep it.
    if (path.isEmpty()) {
        context.err << "zq572ctl service-password: " << i18n::shownText(settings.problem())
                    << "\nnothing changed\n";
        return ExitCode::Failure;
    }
    const std::optional<service::ServiceCredentials> current =
        service::ServiceCredentials::load(path);
    // A damaged file is only warned about and does not stop the command, since the new password
    // about to be written replaces it.
    if (current && current->source() == service::ServiceCredentials::Source::Damaged)
        context.err << "zq572ctl service-password: " << QDir::toNativeSeparators(path)
                    << " is damaged (unreadable, incomplete, a link, or open to other users): "
                       "every login is refused until a new password replaces it\n";
    // The name comes from --user first, then from the stored credentials, then from the default
    // service user.
    if (user.isEmpty()) user = current ? current->user() : service::kDefaultServiceUser;

    const SecretLine password = readSecretLine(
        context.input, context.err, QStringLiteral("New service-mode password for %1: ").arg(user),
        service::kPasswordLimitBytes);
    // The signal is checked first: a stopped read carries no line, and reporting it as a missing
    // password would hide why the read ended.
    if (password.stoppedBy != 0) return stoppedExitCode(context, password.stoppedBy);
    if (password.tooLong) return tooLong(context);
    // End of input and an empty line are both refused.
    if (!password.line || password.line->isEmpty()) {
        context.err << "zq572ctl service-password: no password given; nothing changed\n";
        return ExitCode::Failure;
    }
    // Only a person at the terminal is asked twice; a stream or piped input is read once, so a
    // second read does not consume another line.
    if (answersFromTerminal(context.input)) {
        const SecretLine again =
            readSecretLine(context.input, context.err, QStringLiteral("Once more: "),
                           service::kPasswordLimitBytes);
        if (again.stoppedBy != 0) return stoppedExitCode(context, again.stoppedBy);
        if (again.tooLong) return tooLong(context);
        // No second line at all, as at end of input, counts as a mismatch.
        if (!again.line || *again.line != *password.line) {
            context.err << "zq572ctl service-password: the two entries differ; nothing changed\n";
            return ExitCode::Failure;
        }
    }
    QString error;
    // make derives the salted hash from the name and the password, and save fills error when the
    // file cannot be written.
    if (!service::ServiceCredentials::make(user, *password.line).save(path, error)) {
        context.err << "zq572ctl service-password: cannot write " << QDir::toNativeSeparators(path)
                    << ": " << error << '\n';
        return ExitCode::Failure;
    }
    context.out << "Service-mode login of " << user << " changed in "
                << QDir::toNativeSeparators(path) << '\n';
    return ExitCode::Success;
}

}  // namespace zq::cli
