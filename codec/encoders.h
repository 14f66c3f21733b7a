// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every encoder of the radio's blocks, for callers that use several of them.
#include "codec/encoders_channel.h"
#include "codec/encoders_fields.h"
#include "codec/encoders_settings.h"
