// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every decoder of the radio's blocks, for callers that use several of them.
#include "codec/decoders_fields.h"
#include "codec/decoders_settings.h"
#include "codec/decoders_slot.h"
