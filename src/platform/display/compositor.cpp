#include "platform/display/compositor.h"

#include "platform/display/cairo_handles.h"

namespace varnel {
namespace {

constexpr Rgb kBackground = 0x000000;

}  // namespace

// The old screen goes first, so that its share of the budget is there for the new one.
void Compositor::resize(int width, int height) {
  screen_.reset();
  screen_ = BitmapData::solid(width, height, kBackground);
  drawn_.reset();
}

bool Compositor::draw(const Stage& stage) {
  Fingerprint look;
  stage.describeLook(look);
  if (drawn_ == look) return false;
  drawn_ = look;
  screen_->fillRect(screen_->rect(), kBackground);
  screen_->draw(stage, {width() / kStage.width, height() / kStage.height});
  return true;
}

std::string Compositor::png() const {
  std::string file;
  const auto append = [](void* target, const unsigned char* bytes, unsigned int count) {
    static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(bytes), count);
    return CAIRO_STATUS_SUCCESS;
  };
  cairo_surface_write_to_png_stream(surfaceOf(*screen_, false).get(), append, &file);
  return file;
}

}  // namespace varnel
