/*
 * Keeps an object's listeners in one list ordered by falling priority and runs those that match an
 * event. Adding and removing both find an entry by listener, type and phase, so that combination
 * is registered at most once. Dispatching here reaches this object alone, in the non-capture
 * phase.
 */
#include "platform/display/event_dispatcher.h"

#include <algorithm>

namespace varnel {

auto EventDispatcher::findRegistration(EventType type, const Listener& listener, bool capture)
    -> std::vector<Registration>::iterator {
  return std::ranges::find_if(registrations_, [&](const Registration& entry) {
    return entry.listener == listener && entry.type == type && entry.options.capture == capture;
  });
}

void EventDispatcher::addEventListener(EventType type, Listener listener, ListenerOptions options) {
  if (findRegistration(type, listener, options.capture) != registrations_.end()) return;
  // Inserting before the first lower priority puts a newcomer behind its equals: 5 added to 9, 5,
  // 0 goes between 5 and 0.
  const auto firstLower = std::ranges::find_if(
      registrations_, [&](const Registration& entry) { return entry.options.priority < options.priority; });
  registrations_.insert(firstLower, {type, std::move(listener), options});
}

void EventDispatcher::removeEventListener(EventType type, const Listener& listener, bool capture) {
  const auto found = findRegistration(type, listener, capture);
  if (found != registrations_.end()) registrations_.erase(found);
}

bool EventDispatcher::hasEventListener(EventType type) const {
  return std::ranges::find(registrations_, type, &Registration::type) != registrations_.end();
}

void EventDispatcher::dispatchEvent(Event event) {
  // Holds the object until its last listener has returned, even if one of them drops the final
  // outside reference.
  const auto keepAlive = weak_from_this().lock();
  event.target = this;
  notify(event, false);
}

void EventDispatcher::notify(const Event& event, bool capture) {
  // Listeners run from a copy, as they may change `registrations_` and so invalidate its
  // iterators.
  std::vector<Registration> due;
  std::ranges::copy_if(registrations_, std::back_inserter(due), [&](const Registration& entry) {
    return entry.type == event.type && entry.options.capture == capture;
  });
  for (const Registration& entry : due) {
    if (entry.options.once) {
      // An earlier listener may have caused the same event again, which has then used it up.
      const auto found = findRegistration(entry.type, entry.listener, capture);
      if (found == registrations_.end()) continue;
      registrations_.erase(found);
    }
    entry.listener(event);
  }
}

}  // namespace varnel
