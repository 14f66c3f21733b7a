// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/radio_configuration.h"

#include <QByteArray>

namespace zq::files {

// The whole file for a configuration: 255 lines in the file's order, settings texts exactly
// as the controls hold them, record fields at their full width (NUL characters of fields that
// nothing has assigned yet included). Record 0 is not part of the file.
QByteArray encodeConfiguration(const model::RadioConfiguration& config);

}  // namespace zq::files
