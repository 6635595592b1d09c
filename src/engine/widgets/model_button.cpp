/*
 * Draws button faces on temporary shapes, turns them into bitmaps and builds a button from three
 * of them. The kind selects the builder, and the label is added afterwards in the same way for
 * both.
 */
#include "engine/widgets/model_button.h"

#include "engine/core/v_global.h"
#include "engine/display/v_display.h"
#include "engine/display/v_filter.h"
#include "engine/display/v_shape.h"
#include "engine/widgets/v_button.h"

namespace varnel {
namespace {

constexpr Rgb kRestingTop = 0xCCCCCC;
constexpr Rgb kLitTop = 0xFFFFFF;
constexpr double kPressDepth = 2;
constexpr Ink kRaisedFrame = Ink::outline(0x000000, 1, 2);
constexpr Ink kTabEdge = Ink::outline(0x333333);

BitmapPtr raisedFace(const ButtonModel& model, Rgb top, double depth = 0) {
  // The depth shifts the face without resizing it: a place at (10, 10) pressed by 2 is drawn at
  // (12, 12).
  const Rect frame{model.place.x + depth, model.place.y + depth, model.place.width, model.place.height};
  const auto face = std::make_shared<VShape>();
  // The gradient is inset by one pixel on each side, so a 100 by 30 frame holds 98 by 28. The
  // frame is drawn afterwards to lie on top.
  VDisplay::drawRectGradient(face->graphics, {frame.x + 1, frame.y + 1, frame.width - 2, frame.height - 2}, top,
                             model.colour);
  VDisplay::drawRect(face->graphics, frame, kRaisedFrame);
  return VDisplay::displayToBitmap(*face);
}

BitmapPtr tabFace(const ButtonModel& model) {
  const Rect& place = model.place;
  const Point topRight{place.right(), place.y};
  const Point bottomLeft{place.x, place.bottom()};
  // The slant reaches half the height past the place: a tab 20 high ends 10 pixels beyond its
  // right edge at the bottom.
  const Point tip{place.right() + place.height / 2, place.bottom()};

  const auto face = std::make_shared<VShape>();
  Graphics& surface = face->graphics;
  VDisplay::drawRect(surface, place, Ink::filled(model.colour));
  VDisplay::drawTriangle(surface, {topRight, {place.right(), place.bottom()}, tip}, Ink::filled(model.colour));
  VDisplay::drawLine(surface, place.origin(), topRight, kTabEdge);
  VDisplay::drawLine(surface, place.origin(), bottomLeft, kTabEdge);
  VDisplay::drawLine(surface, tip, topRight, kTabEdge);
  // Runs under both the rectangle and the triangle. The seam between them gets no line, so they
  // read as one face.
  VDisplay::drawLine(surface, tip, bottomLeft, kTabEdge);
  return VDisplay::displayToBitmap(*face);
}

std::shared_ptr<VButton> raisedButton(const ButtonModel& model) {
  auto button = std::make_shared<VButton>(raisedFace(model, kRestingTop), raisedFace(model, kLitTop),
                                          raisedFace(model, kLitTop, kPressDepth));
  VFilter::setFilter(*button, VFilter::SHADOW);
  return button;
}

std::shared_ptr<VButton> tabButton(const ButtonModel& model) {
  // One bitmap serves all three faces, so a tab looks the same in each.
  const BitmapPtr face = tabFace(model);
  return std::make_shared<VButton>(face, face, face);
}

}  // namespace

std::shared_ptr<VButton> VGlobal::getModelButton(int kind, const ButtonModel& model) {
  // The kind is a plain int, and one that matches neither value yields null, which callers must
  // expect.
  if (kind != ButtonModel::Raised && kind != ButtonModel::Tab) return nullptr;
  auto button = kind == ButtonModel::Raised ? raisedButton(model) : tabButton(model);
  button->labelSize = model.labelSize;
  button->label(model.label);
  return button;
}

}  // namespace varnel
