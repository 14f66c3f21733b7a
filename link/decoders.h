#pragma once

// Every decoder of the radio's blocks, for callers that use several of them.
#include "link/decoders_fields.h"
#include "link/decoders_settings.h"
#include "link/decoders_slot.h"
