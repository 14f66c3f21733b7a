#pragma once

// Every encoder of the radio's blocks, for callers that use several of them.
#include "transfer/encoders_channel.h"
#include "transfer/encoders_fields.h"
#include "transfer/encoders_settings.h"
