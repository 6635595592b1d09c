#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/event_dispatcher.h"
#include "platform/display/filter.h"
#include "platform/display/geometry.h"

namespace varnel {

class Container;

/// A node of the display list, always owned by a `shared_ptr`. Its looks are plain members: the compositor finds out
/// for itself what has changed.
class DisplayObject : public EventDispatcher {
 public:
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

  Container* parent() const;

  /// The mask stands where its own parent puts it. It is not drawn and takes no pointer while it serves as one.
  void setMask(const std::shared_ptr<DisplayObject>& mask);
  std::shared_ptr<DisplayObject> mask() const;

  /// What the object covers in its own coordinates, without filters. Hidden and masked content counts.
  virtual Rect bounds() const = 0;
  virtual double width() const;
  virtual double height() const;
  /// Scales the object to this size. An object that covers nothing stays as it is.
  virtual void setWidth(double width);
  virtual void setHeight(double height);

  Point localToGlobal(Point point) const;
  Point globalToLocal(Point point) const;

  /// The event goes down and then bubbles up the ancestors that the object has when it starts.
  void dispatchEvent(Event event) override;
};

}  // namespace varnel
