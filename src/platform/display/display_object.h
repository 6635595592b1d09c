#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/display/event_dispatcher.h"
#include "platform/display/filter.h"
#include "platform/display/fingerprint.h"
#include "platform/display/geometry.h"

namespace varnel {

class Container;
class Painter;
struct CachedLook;

/// A node of the display list, always owned by a `shared_ptr`. Its looks are plain members: the compositor finds out
/// for itself what has changed.
class DisplayObject : public EventDispatcher {
 public:
  ~DisplayObject() override;

  std::string name;
  double x = 0;
  double y = 0;
  double scaleX = 1;
  double scaleY = 1;
  double alpha = 1;
  bool visible = true;
  std::vector<Filter> filters;
  /// An object and its mask that both have this set are masked by the mask's alpha instead of its shape.
  bool cacheAsBitmap = false;

  Point position() const { return {x, y}; }
  void moveTo(Point point) {
    x = point.x;
    y = point.y;
  }

  Container* parent() const { return parent_; }

  /// The mask stands where its own parent puts it. It is not drawn and takes no pointer while it serves as one.
  void setMask(const std::shared_ptr<DisplayObject>& mask);
  std::shared_ptr<DisplayObject> mask() const { return mask_.lock(); }
  bool isMask() const { return maskedCount_ > 0; }
  bool isMaskedByAlpha() const;

  /// What the object covers in its own coordinates, without filters. Hidden and masked content counts.
  virtual Rect bounds() const = 0;
  virtual double width() const;
  virtual double height() const;
  /// Scales the object to this size. An object that covers nothing stays as it is.
  virtual void setWidth(double width);
  virtual void setHeight(double height);

  /// From the object's coordinates to its parent's, and to those of its root.
  Matrix matrix() const { return {scaleX, scaleY, x, y}; }
  Matrix globalMatrix() const;
  Point localToGlobal(Point point) const { return globalMatrix().apply(point); }
  Point globalToLocal(Point point) const { return globalMatrix().inverse().apply(point); }

  /// The event goes down and then bubbles up the ancestors that the object has when it starts.
  void dispatchEvent(Event event) override;

  /// What each kind of object tells the compositor and the pointer: the objects that it shows over its own content,
  /// and of that content how it is drawn, what decides its look, and which points it takes.
  virtual std::span<const std::shared_ptr<DisplayObject>> shownChildren() const { return {}; }
  virtual void paint(Painter& /*painter*/) const {}
  virtual void describeContent(Fingerprint& /*fingerprint*/) const {}
  virtual bool covers(Point /*point*/) const { return false; }

  /// Adds all that decides the look of the object and its descendants, but for its own place and alpha.
  void describeLook(Fingerprint& fingerprint) const;
  /// The painter's off-screen picture of an object that has filters or an alpha mask.
  mutable std::shared_ptr<CachedLook> cachedLook;

 private:
  friend class Container;
  friend class Stage;

  /// Cleared by the parent when it lets go.
  Container* parent_ = nullptr;
  std::weak_ptr<DisplayObject> mask_;
  int maskedCount_ = 0;
  /// Lets the stage refer to the object weakly before a `shared_ptr` owns it.
  std::shared_ptr<DisplayObject*> frameHandle_;
};

}  // namespace varnel
