/*
 * Fills letters with a bitmap: the paint is stretched to the label's measured size and masked by
 * the label, so it shows only where the letters are, and the glow goes on the sprite holding both.
 */
#include <utility>

#include "engine/core/v_global.h"
#include "engine/display/v_bitmap.h"
#include "engine/display/v_sprite.h"
#include "engine/widgets/v_label.h"

namespace varnel {

std::shared_ptr<VSprite> VGlobal::getColorText(BitmapPtr paint, std::string_view text, int size, Rgb glow) {
  auto sprite = std::make_shared<VSprite>();
  const auto picture = sprite->add<VBitmap>(std::move(paint));
  const auto letters = addLabel(*sprite, text, {}, TextStyle::bold(size));
  picture->setWidth(letters->width());
  picture->setHeight(letters->height());
  picture->cacheAsBitmap = true;
  letters->cacheAsBitmap = true;
  picture->setMask(letters);
  sprite->filters = {GlowFilter{.colour = glow, .blur = 2}};
  return sprite;
}

}  // namespace varnel
