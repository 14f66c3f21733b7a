#include "command_folders.h"
#include "commands.h"
#include "device_access.h"
#include "link/port_map.h"
#include "link/port_selection.h"
#include "link/settings_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>

namespace zq::cli {

namespace {

// Whether the device is there, and for one the user may not open, what to do.
QString deviceState(const QString& device) {
    if (!QFileInfo::exists(device)) return QStringLiteral("  (missing)");
    if (::access(QFile::encodeName(device).constData(), R_OK | W_OK) != 0)
        return QStringLiteral("  (no permission: join the group '%1')")
            .arg(QFileInfo(device).group());
    return {};
}

}  // namespace

ExitCode runPorts(CommandContext& context) {
    if (!context.arguments.isEmpty()) {
        context.err << "zq572ctl ports: takes no arguments\n";
        return ExitCode::Usage;
    }
    const link::SettingsFile settings(settingsFoldersOf(context.settingsFolder));
    const QString mapPath = settings.siblingPath(link::kPortsFileName);
    const link::PortMap map = link::PortMap::fromFile(mapPath);

    QTextStream& out = context.out;
    out << "Serial ports of this system (pseudo-terminals are not listed):\n";
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    if (ports.isEmpty()) out << "  none\n";
    for (const QSerialPortInfo& port : ports) {
        out << "  " << port.systemLocation();
        if (!port.description().isEmpty()) out << "  " << port.description();
        if (!port.manufacturer().isEmpty()) out << "  (" << port.manufacturer() << ')';
        out << '\n';
    }

    const std::optional<std::int16_t> stored = settings.readPortNumber();
    out << "\nCOM1..COM4 as the program uses them (" << QDir::toNativeSeparators(mapPath)
        << (QFileInfo::exists(mapPath) ? "" : ", not present: defaults") << "):\n";
    for (int n = link::kFirstPortNumber; n <= link::kLastPortNumber; ++n) {
        const QString device = map.deviceFor(n);
        out << "  COM" << n << " = " << device << deviceState(device)
            << (stored && *stored == n ? "  <- chosen" : "") << '\n';
    }
    out << "Chosen port kept in " << QDir::toNativeSeparators(settings.locate()) << '\n';
    return ExitCode::Success;
}

}  // namespace zq::cli
