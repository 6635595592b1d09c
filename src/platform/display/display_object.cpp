/*
 * Holds what display objects share: size by scale, masks, events and the fingerprint of a look.
 * Matrices and events follow the parent pointers upwards, while the fingerprint goes down through
 * the shown children. A mask is held weakly and counts the objects that use it, so a change of
 * mask has to go through `setMask`.
 */
#include "platform/display/display_object.h"

#include <utility>

#include "platform/display/container.h"

namespace varnel {
namespace {

void describe(const ColourMatrixFilter& filter, Fingerprint& fingerprint) {
  for (const double factor : filter.matrix) fingerprint.add(factor);
}

void describe(const GlowFilter& filter, Fingerprint& fingerprint) {
  fingerprint.add(filter.colour, filter.alpha, filter.blur, filter.strength);
}

void describe(const DropShadowFilter& filter, Fingerprint& fingerprint) {
  fingerprint.add(filter.distance, filter.angle, filter.colour, filter.alpha, filter.blur, filter.strength);
}

void describe(const ConvolutionFilter& filter, Fingerprint& fingerprint) {
  for (const double factor : filter.kernel) fingerprint.add(factor);
}

}  // namespace

DisplayObject::~DisplayObject() { setMask(nullptr); }

void DisplayObject::setMask(const std::shared_ptr<DisplayObject>& mask) {
  if (const auto former = mask_.lock()) --former->maskedCount_;
  mask_ = mask;
  if (mask) ++mask->maskedCount_;
}

bool DisplayObject::isMaskedByAlpha() const {
  const auto masking = mask();
  return masking && cacheAsBitmap && masking->cacheAsBitmap;
}

double DisplayObject::width() const { return matrix().apply(bounds()).width; }

double DisplayObject::height() const { return matrix().apply(bounds()).height; }

void DisplayObject::setWidth(double width) {
  // Without a natural width there is nothing to divide by, and the scale stays. A natural width of
  // 200 set to 50 gives 0.25.
  if (const double natural = bounds().width; natural > 0 && width >= 0) scaleX = width / natural;
}

void DisplayObject::setHeight(double height) {
  if (const double natural = bounds().height; natural > 0 && height >= 0) scaleY = height / natural;
}

Matrix DisplayObject::globalMatrix() const {
  Matrix result = matrix();
  for (const DisplayObject* above = parent_; above; above = above->parent_) result = above->matrix().after(result);
  return result;
}

void DisplayObject::dispatchEvent(Event event) {
  // A listener may drop the last owner of this object or move it elsewhere, so it is held, and its
  // ancestors are listed, before any is told.
  const auto keepAlive = weak_from_this().lock();
  event.target = this;

  // An ancestor that is still being constructed has no owner to share yet.
  std::vector<std::pair<DisplayObject*, std::shared_ptr<EventDispatcher>>> ancestors;
  for (DisplayObject* above = parent_; above; above = above->parent_) {
    ancestors.emplace_back(above, above->weak_from_this().lock());
  }
  // The outermost ancestor hears first on the way in; a bubbling event later returns from the
  // parent outwards.
  for (auto ancestor = ancestors.rbegin(); ancestor != ancestors.rend(); ++ancestor)
    ancestor->first->notify(event, true);
  notify(event, false);
  if (!event.bubbles) return;
  for (const auto& [ancestor, owner] : ancestors) ancestor->notify(event, false);
}

void DisplayObject::describeLook(Fingerprint& fingerprint) const {
  describeContent(fingerprint);
  for (const Filter& filter : filters) {
    std::visit([&](const auto& settings) { describe(settings, fingerprint); }, filter);
  }
  if (const auto masking = mask()) {
    // The mask's place is taken relative to this object, so moving both together changes nothing:
    // unscaled at 100 and 130 it is 30, and at 110 and 140 still 30.
    const Matrix place = globalMatrix().inverse().after(masking->globalMatrix());
    fingerprint.add(place.x, place.y, place.scaleX, place.scaleY, isMaskedByAlpha());
    masking->describeContent(fingerprint);
  }
  for (const auto& child : shownChildren()) {
    if (!child->visible) continue;
    fingerprint.add(child->x, child->y, child->scaleX, child->scaleY, child->alpha, child->isMask());
    child->describeLook(fingerprint);
  }
  // The counts tell apart trees that list the same objects in the same order, such as A holding B
  // and A beside B.
  fingerprint.add(filters.size(), shownChildren().size());
}

}  // namespace varnel
