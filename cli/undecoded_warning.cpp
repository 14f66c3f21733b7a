// SPDX-License-Identifier: GPL-3.0-or-later
#include "undecoded_warning.h"

#include "editor/undecoded_values.h"

namespace zq::cli {

bool tellUndecodedCodes(CommandContext& context, const std::vector<codec::UndecodedCode>& codes,
                        const QString& memoryPath, const QString& port) {
    // Writes nothing for an empty list; false tells the caller there was nothing to warn of.
    if (codes.empty()) return false;
    // With a port the line names it, so each warning says which radio it concerns.
    const QString prefix = port.isEmpty() ? QStringLiteral("zq572ctl read: ")
                                          : QStringLiteral("zq572ctl read: %1: ").arg(port);
    context.err << prefix << editor::undecodedCodesMessage(codes, memoryPath) << '\n';
    return true;
}

}  // namespace zq::cli
