#pragma once

// The decoders, which come first, throw it too.
#include "platform/decoding/data_error.h"  // IWYU pragma: export
