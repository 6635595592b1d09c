/*
 * Gives the engine's event types one spelling each and adds no data to the platform's event.
 */
#pragma once

#include "platform/display/event.h"

namespace varnel {

/// An event of the engine's own.
struct VEvent : Event {
  static constexpr EventType CHANGE_VALUE = "change_value";
  static constexpr EventType ANIMATION_COMPLETE = "animationComplete";
  static constexpr EventType VTEXT_MAX = "vtextMax";
  static constexpr EventType ONE_COMPLETE = "one_complete";
  static constexpr EventType CHARACTER_MOVE_COMPLETE = "character_move_complete";

  // Explicit, so a bare type never turns into an event unnoticed.
  explicit VEvent(EventType eventType, bool eventBubbles = false) : Event{.type = eventType, .bubbles = eventBubbles} {}
};

}  // namespace varnel
