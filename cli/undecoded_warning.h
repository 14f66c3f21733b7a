// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "command_context.h"

#include "codec/undecoded_codes.h"

#include <QString>

#include <vector>

namespace zq::cli {

// Names on stderr each code a read could not decode, as the window tells them, and where the
// history keeps the radio's memory (`memoryPath`, when it did). True when there were any.
bool tellUndecodedCodes(CommandContext& context, const std::vector<codec::UndecodedCode>& codes,
                        const QString& memoryPath, const QString& port = {});

}  // namespace zq::cli
