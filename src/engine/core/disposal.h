#pragma once

#include "platform/display/event_dispatcher.h"

namespace varnel {

/// Disposal is not destruction: `die` empties an object, which may then be used again, and is harmless when repeated.
class IDie {
 public:
  virtual ~IDie() = default;
  virtual void die() = 0;
  /// An engine container disposes what leaves it. The parent may be the last owner.
  virtual void removeFromParent() = 0;
};

class ISprite {
 public:
  virtual ~ISprite() = default;
  virtual void removeAllChild() = 0;
};

class IEventListener {
 public:
  virtual ~IEventListener() = default;
  virtual void removeAllEventListener() = 0;
};

/// Gives an event dispatcher the disposal contract.
template <class Base = EventDispatcher>
class Disposable : public Base, public IDie, public IEventListener {
 public:
  using Base::Base;

  void die() override { removeAllEventListener(); }
  void removeFromParent() override {}
  void removeAllEventListener() override { this->removeEventListeners(); }
};

}  // namespace varnel
