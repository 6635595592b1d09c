#pragma once

#include <pango/pangocairo.h>

namespace varnel {

/// The font and the settings that all text is laid out with. Each thread has its own, as it has its own font map.
PangoContext* fontContext();

}  // namespace varnel
