#pragma once

#include <memory>

#include <SDL.h>

#include "platform/display/compositor.h"
#include "platform/host/host.h"

namespace varnel {

/// The window that the stage is stretched over.
class DesktopWindow {
 public:
  /// Throws `DataError` when there is no display.
  explicit DesktopWindow(bool fullscreen);

  /// Hands the next pending input to the host's stage. Returns false when there was none.
  bool deliverInput(Host& host);
  /// Does next to nothing while the stage looks the same.
  void show(const Stage& stage);

 private:
  struct Video {
    Video();
    Video(const Video&) = delete;
    ~Video() { SDL_Quit(); }
  };

  Point onStage(int x, int y) const;

  Video video_;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_;
  std::unique_ptr<SDL_Cursor, decltype(&SDL_FreeCursor)> hand_;
  Compositor compositor_{0, 0};
  bool exposed_ = true;
  bool showsHand_ = false;
};

}  // namespace varnel
