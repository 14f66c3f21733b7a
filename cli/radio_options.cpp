// SPDX-License-Identifier: GPL-3.0-or-later
#include "radio_options.h"

namespace zq::cli {

std::optional<RadioOptions> parseRadioOptions(const QStringList& arguments, QString& error) {
    RadioOptions options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString name = arguments[i];
        // Every argument not starting with "--" is a file, kept in order.
        if (!name.startsWith(QLatin1String("--"))) {
            options.files.append(name);
            continue;
        }
        if (name == QLatin1String("--verify")) {
            options.verify = true;
            continue;
        }
        if (name == QLatin1String("--allow-empty")) {
            options.allowEmpty = true;
            continue;
        }
        if (name == QLatin1String("--force")) {
            options.force = true;
            continue;
        }
        QString value;
        // "--out=a.zml" splits into the name "--out" and the value "a.zml". Without "=" the next
        // argument is the value even when it starts with "--": "--trace --verify" makes "--verify"
        // the trace path.
        if (const qsizetype eq = name.indexOf(QLatin1Char('=')); eq > 0) {
            value = name.mid(eq + 1);
            name = name.left(eq);
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        }
        // port is a local target so that each --port is appended and all of them are kept, while
        // for --trace, --out and --out-dir the last value given wins.
        QString port;
        QString* target = name == QLatin1String("--port")      ? &port
                          : name == QLatin1String("--trace")   ? &options.trace
                          : name == QLatin1String("--out")     ? &options.out
                          : name == QLatin1String("--out-dir") ? &options.outDir
                                                               : nullptr;
        // A flag given a value, such as "--verify=1", also ends here, as an unknown option
        // "--verify".
        if (!target) {
            error = QStringLiteral("unknown option %1").arg(name);
            return std::nullopt;
        }
        // Covers "--out=" and an option given last with nothing after it.
        if (value.isEmpty()) {
            error = QStringLiteral("%1 needs a value").arg(name);
            return std::nullopt;
        }
        *target = value;
        if (target == &port) options.ports.append(port);
    }
    return options;
}

}  // namespace zq::cli
