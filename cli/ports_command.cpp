// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_folders.h"
#include "commands.h"
#include "i18n/shown_text.h"
#include "link/port_check_text.h"
#include "link/port_map.h"
#include "link/port_selection.h"
#include "link/serial_port_survey.h"
#include "link/settings_file.h"
#include "text_columns.h"

#include <QDir>
#include <QFileInfo>

namespace zq::cli {

namespace {

// Whether the device can be used, and when not, why, in the user's terms and with what to do.
QString deviceState(const QString& device) {
    // Checks the device now and wraps the reader-facing text in "  (...)", so it follows the
    // device name on its line.
    return QStringLiteral("  (%1)").arg(
        link::portCheckText(link::checkPort(device), i18n::Reader::CommandLine));
}

}  // namespace

ExitCode runPorts(CommandContext& context) {
    if (!context.arguments.isEmpty()) {
        context.err << "zq572ctl ports: takes no arguments\n";
        return ExitCode::Usage;
    }
    // An empty settings folder in the context means the program's own folders.
    const link::SettingsFile settings(settingsFoldersOf(context.settingsFolder));
    const QString mapPath = settings.siblingPath(link::kPortsFileName);
    const link::PortMap map = link::PortMap::fromFile(mapPath);
    // An empty map path means no settings folder was found: the problem is told but the listing
    // still goes on, with the defaults. A map file that could not be read is told the same way.
    if (mapPath.isEmpty())
        context.err << "zq572ctl ports: " << i18n::shownText(settings.problem()) << '\n';
    else if (!map.problem().isEmpty())
        context.err << "zq572ctl ports: " << link::kPortsFileName
                    << " not read, the defaults apply: " << map.problem() << '\n';

    QTextStream& out = context.out;
    out << "Serial ports of this system (pseudo-terminals are not listed):\n";
    const std::vector<link::SerialPortFacts> ports = link::listSerialPorts();
    // With no ports only "none" is printed, and the table is skipped. Otherwise a header row and
    // one row per port are aligned; SkipEmptyParts drops the empty piece after the last newline.
    if (ports.empty()) out << "  none\n";
    std::vector<QStringList> rows{link::serialPortTitles(i18n::Reader::CommandLine)};
    for (const link::SerialPortFacts& port : ports) rows.push_back(link::serialPortRow(port));
    if (!ports.empty()) {
        for (const QString& line : alignColumns(rows).split(u'\n', Qt::SkipEmptyParts))
            out << "  " << line << '\n';
    }

    // The port number stored in the settings; the matching COM line gets "<- chosen", and with
    // none stored no line does.
    const std::optional<std::int16_t> stored = settings.readPortNumber();
    // The heading names the map file, or says the defaults apply because there is no settings
    // folder or no file.
    out << "\nCOM1..COM4 as the program uses them ("
        << (mapPath.isEmpty()
                ? QStringLiteral("no settings folder: defaults")
                : QDir::toNativeSeparators(mapPath) +
                      (QFileInfo::exists(mapPath) ? QString()
                                                  : QStringLiteral(", not present: defaults")))
        << "):\n";
    // Each number from the first to the last port number is shown with its mapped device and
    // whether that device can be used now.
    for (int n = link::kFirstPortNumber; n <= link::kLastPortNumber; ++n) {
        const QString device = map.deviceFor(n);
        out << "  COM" << n << " = " << device << deviceState(device)
            << (stored && *stored == n ? "  <- chosen" : "") << '\n';
    }
    // Printed only when locate() finds where the chosen port is kept.
    if (const QString kept = settings.locate(); !kept.isEmpty())
        out << "Chosen port kept in " << QDir::toNativeSeparators(kept) << '\n';
    // Problems with the settings or the map were only warnings, so the listing always succeeds.
    return ExitCode::Success;
}

}  // namespace zq::cli
