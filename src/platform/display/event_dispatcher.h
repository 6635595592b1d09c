#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/display/event.h"

namespace varnel {

struct ListenerOptions {
  bool capture = false;  ///< Hears the event on its way down instead of at the target and on its way up.
  int priority = 0;      ///< Higher first; equal ones in the order of registration.
  bool once = false;     ///< Unregistered just before it runs.
};

/// A dispatch keeps alive every object on its path, so a listener on an object or on one of its descendants may
/// capture that object's `this`. A callback stored anywhere else goes through `weakly`.
class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
 public:
  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  virtual ~EventDispatcher() = default;

  /// A second registration of the same listener for the same type and phase is ignored.
  void addEventListener(EventType type, Listener listener, ListenerOptions options = {});
  void removeEventListener(EventType type, const Listener& listener, bool capture = false);
  bool hasEventListener(EventType type) const;

  /// An object's listeners are read when the event reaches it: changes made from then on wait for the next event.
  virtual void dispatchEvent(Event event);

 protected:
  void removeEventListeners() { registrations_.clear(); }
  /// Runs this object's listeners of one phase.
  void notify(const Event& event, bool capture);

 private:
  struct Registration {
    EventType type;
    Listener listener;
    ListenerOptions options;
  };

  std::vector<Registration>::iterator findRegistration(EventType type, const Listener& listener, bool capture);

  std::vector<Registration> registrations_;
};

/// The owning pointer of an object that a `shared_ptr` already owns. Not for use in its constructor.
template <class T>
std::shared_ptr<T> shared(T& object) {
  return std::static_pointer_cast<T>(object.shared_from_this());
}

template <class T, class Action>
struct WeakCallback {
  std::weak_ptr<T> object;
  Action action;

  template <class... Arguments, class = std::invoke_result_t<const Action&, T&, Arguments...>>
  void operator()(Arguments&&... arguments) const {
    if (const auto alive = object.lock()) std::invoke(action, *alive, std::forward<Arguments>(arguments)...);
  }
};

/// A callback that calls `action(object, arguments...)`, keeping the object alive meanwhile, or does nothing once the
/// object is gone.
template <class T, class Action>
WeakCallback<T, Action> weakly(T& object, Action action) {
  return {shared(object), std::move(action)};
}

}  // namespace varnel
