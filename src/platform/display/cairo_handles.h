#pragma once

#include <memory>

#include <cairo.h>

#include "platform/display/bitmap_data.h"

namespace varnel {

template <auto release>
struct Releaser {
  template <class T>
  void operator()(T* handle) const {
    release(handle);
  }
};

using CairoContext = std::unique_ptr<cairo_t, Releaser<cairo_destroy>>;
using CairoPattern = std::unique_ptr<cairo_pattern_t, Releaser<cairo_pattern_destroy>>;
using CairoSurface = std::unique_ptr<cairo_surface_t, Releaser<cairo_surface_destroy>>;

/// A surface over the bitmap's own pixels. Drawn from, one without alpha is the faster; drawn into, it would leave the
/// alpha bytes undefined.
inline CairoSurface surfaceOf(const BitmapData& bitmap, bool withAlpha) {
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.pixels().data()));
  return CairoSurface(cairo_image_surface_create_for_data(bytes, withAlpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24,
                                                          bitmap.width(), bitmap.height(), bitmap.width() * 4));
}

}  // namespace varnel
