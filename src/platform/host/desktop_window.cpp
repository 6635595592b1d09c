/*
 * Connects an SDL window with the stage. Input is taken one event at a time, mapped from window to
 * stage coordinates and passed to the stage's pointer methods; showing draws the stage through the
 * compositor and copies the pixels to the window's surface. Window events only set exposed_, which
 * makes the next show copy the picture even if the stage has not changed.
 */
#include "platform/host/desktop_window.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "platform/io/data_error.h"
#include "platform/io/quiet_standard_error.h"

namespace varnel {

DesktopWindow::Video::Video() {
  // A finger acts as the mouse; the click that brings the window forward counts; and the pixels are ours already.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  const bool hasX11 = SDL_getenv("DISPLAY") != nullptr;
  if (hasX11) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

  const QuietStandardError quiet;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw DataError(fmt::format("there is no display ({})", SDL_GetError()));
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // SDL can start on a driver that shows nothing when it finds no display. That counts as failure
  // unless the environment names a driver.
  if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
    // The destructor does not run for an object whose constructor throws, so SDL is shut down
    // here.
    SDL_Quit();
    throw DataError("there is no display");
  }
}

DesktopWindow::DesktopWindow(bool fullscreen)
    : window_(SDL_CreateWindow(
                  "Varnel", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, static_cast<int>(kStage.width),
                  static_cast<int>(kStage.height),
                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0)),
              SDL_DestroyWindow),
      hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND), SDL_FreeCursor) {
  if (!window_) throw DataError(fmt::format("the window cannot be opened ({})", SDL_GetError()));
}

Point DesktopWindow::onStage(int x, int y) const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  // A window twice as wide as the stage maps x = 200 to 100. The lower limit of 1 avoids dividing
  // by zero.
  return {x * kStage.width / std::max(width, 1), y * kStage.height / std::max(height, 1)};
}

bool DesktopWindow::deliverInput(Host& host) {
  SDL_Event event;
  if (!SDL_PollEvent(&event)) return false;
  Stage& stage = host.stage();
  switch (event.type) {
    case SDL_QUIT: host.exit(); break;
    case SDL_WINDOWEVENT: exposed_ = true; break;
    case SDL_MOUSEMOTION: stage.pointerMove(onStage(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) stage.pointerDown(onStage(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) stage.pointerUp(onStage(event.button.x, event.button.y));
      break;
    case SDL_MOUSEWHEEL:
      // The stage's last known position serves as the place of the turn. A purely sideways turn
      // has y = 0 and is dropped.
      if (event.wheel.y != 0) stage.wheel(stage.pointer(), event.wheel.y);
      break;
    default: break;
  }
  // True also for input that was ignored, so that a caller looping on the result empties the
  // queue.
  return true;
}

void DesktopWindow::show(const Stage& stage) {
  if (const bool hand = stage.wantsHandCursor(); hand != std::exchange(showsHand_, hand)) {
    SDL_SetCursor(hand ? hand_.get() : SDL_GetDefaultCursor());
  }

  // Asked for on every call, because SDL invalidates the surface when the window is resized.
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  // Leaves exposed_ as it is, so a pending repaint is made up for later.
  if (!surface) return;
  if (surface->w != compositor_.width() || surface->h != compositor_.height())
    compositor_.resize(surface->w, surface->h);
  // Drawing comes first in the condition so that it takes place even when the window has to be
  // repainted anyway.
  if (!compositor_.draw(stage) && !exposed_) return;
  exposed_ = false;

  // Converts to whatever pixel format and row length the window's surface has.
  SDL_ConvertPixels(compositor_.width(), compositor_.height(), SDL_PIXELFORMAT_RGB888, compositor_.pixels().data(),
                    compositor_.width() * 4, surface->format->format, surface->pixels, surface->pitch);
  SDL_UpdateWindowSurface(window_.get());
}

}  // namespace varnel
