/*
 * Writes both integers in decimal, with a comma and no space.
 */
#include "engine/core/v_coordinate.h"

#include <fmt/format.h>

namespace varnel {

std::string VCoordinate::toString() const { return fmt::format("{},{}", x, y); }

}  // namespace varnel
