/*
 * Builds the preset filters as compile-time constants, finds them by word, and puts a filter on a
 * display object. Setting brightness goes through the same replacement as a preset, so the two
 * never add up on one object.
 */
#include "engine/display/v_filter.h"

namespace varnel {
namespace {

// The last row passes alpha through, so a factor of 0 gives black with the object's own
// transparency.
constexpr ColourMatrixFilter brightness(double factor) {
  return {{factor, 0,      0,      0, 0,  //
           0,      factor, 0,      0, 0,  //
           0,      0,      factor, 0, 0,  //
           0,      0,      0,      1, 0}};
}

/// Every colour channel becomes the same weighted sum of the three.
constexpr ColourMatrixFilter greyscale(double red, double green, double blue) {
  return {{red, green, blue, 0, 0,  //
           red, green, blue, 0, 0,  //
           red, green, blue, 0, 0,  //
           0,   0,     0,    1, 0}};
}

}  // namespace

constinit const Filter VFilter::INIT = brightness(1);
constinit const Filter VFilter::SUN = GlowFilter{.colour = 0xFF0000, .alpha = 1, .blur = 6, .strength = 2};
constinit const Filter VFilter::SHADOW =
    DropShadowFilter{.distance = 4, .angle = 60, .colour = 0x000000, .alpha = 0.4, .blur = 4, .strength = 1};
// The weights add up to 1, so white stays white, while pure red of 255 becomes a grey of about 79.
constinit const Filter VFilter::GRAY = greyscale(0.3086, 0.6094, 0.082);
// The nine weights add up to 1, so their sum over an even area gives back its own value.
constinit const Filter VFilter::RELIEF = ConvolutionFilter{{-2, -1, 0, -1, 1, 1, 0, 1, 2}};

std::optional<Filter> VFilter::preset(std::string_view word) {
  if (word == "INIT") return INIT;
  if (word == "SUN") return SUN;
  if (word == "SHADOW") return SHADOW;
  if (word == "GRAY") return GRAY;
  if (word == "RELIEF") return RELIEF;
  return std::nullopt;
}

void VFilter::setFilter(DisplayObject& object, const Filter& preset) { object.filters = {preset}; }

void VFilter::setBrightness(DisplayObject& object, double factor) { setFilter(object, brightness(factor)); }

}  // namespace varnel
