#include "platform/display/font_context.h"

#include <memory>

#include "platform/display/cairo_handles.h"

// LeakSanitizer takes Fontconfig's tables for leaks, as they are linked by offsets, and the message bus that SDL loads
// never frees its last buffer. It looks these two up by name; here they reach every program that has a screen.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libdbus-1.so"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
// NOLINTEND(bugprone-reserved-identifier)

namespace varnel {
namespace {

using Context = std::unique_ptr<PangoContext, Releaser<g_object_unref>>;

/// Without hinted metrics, a layout is the same at every scale.
Context makeContext() {
  Context context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
  const std::unique_ptr<cairo_font_options_t, Releaser<cairo_font_options_destroy>> options(
      cairo_font_options_create());
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_SLIGHT);
  pango_cairo_context_set_font_options(context.get(), options.get());
  pango_context_set_language(context.get(), pango_language_from_string("zh-cn"));

  const std::unique_ptr<PangoFontDescription, Releaser<pango_font_description_free>> font(
      pango_font_description_from_string("WenQuanYi Micro Hei,Sans"));
  pango_context_set_font_description(context.get(), font.get());
  return context;
}

}  // namespace

PangoContext* fontContext() {
  thread_local const Context context = makeContext();
  return context.get();
}

}  // namespace varnel
