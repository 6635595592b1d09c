#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace varnel {

class EventDispatcher;

/// Always one of the named constants, which outlive every listener.
using EventType = std::string_view;

struct Event {
  static constexpr EventType POINTER_DOWN = "pointerDown";
  static constexpr EventType POINTER_UP = "pointerUp";
  static constexpr EventType POINTER_MOVE = "pointerMove";
  static constexpr EventType POINTER_OVER = "pointerOver";
  static constexpr EventType POINTER_OUT = "pointerOut";
  /// The pointer has left an object and all its descendants. It does not bubble.
  static constexpr EventType ROLL_OUT = "rollOut";
  static constexpr EventType WHEEL = "wheel";
  static constexpr EventType LINK = "link";
  static constexpr EventType ENTER_FRAME = "enterFrame";
  static constexpr EventType PROGRESS = "progress";
  static constexpr EventType COMPLETE = "complete";
  static constexpr EventType IO_ERROR = "ioError";

  EventType type;
  bool bubbles = false;
  /// Where the event started. It is kept alive while the event travels.
  EventDispatcher* target = nullptr;
  /// WHEEL: notches, positive towards the top.
  int delta = 0;
  /// LINK: the address after "event:". IO_ERROR: the reason.
  std::string text;
  std::size_t bytesLoaded = 0;
  std::size_t bytesTotal = 0;
};

/// A handler with an identity: copies are the same listener, so keep one to unregister it later.
class Listener {
 public:
  template <std::invocable<const Event&> Handler>
  requires(!std::same_as<Handler, Listener>) Listener(Handler handler)
      : handler_(std::make_shared<Function>(std::move(handler))) {}

  template <std::invocable Handler>
  requires(!std::invocable<Handler, const Event&>) Listener(Handler handler)
      : Listener([handler = std::move(handler)](const Event&) { handler(); }) {}

  void operator()(const Event& event) const { (*handler_)(event); }
  bool operator==(const Listener&) const = default;

 private:
  using Function = std::function<void(const Event&)>;
  std::shared_ptr<const Function> handler_;
};

}  // namespace varnel
