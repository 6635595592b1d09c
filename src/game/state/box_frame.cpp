/*
 * Draws the frame of a box from a few bar pictures. piecesOf() lays out eight pieces for a given
 * size, and its two users place them in that order: addBoxBitmapdata() copies them into a bitmap,
 * while setBox() adds them to a container as separate pictures.
 */
#include <array>

#include "engine/display/v_bitmap.h"
#include "engine/display/v_image.h"
#include "game/state/v_halvek_object.h"

namespace varnel {
namespace {

constexpr int kEdge = 5;
constexpr int kCorner = 15;
constexpr Rgb kPanelColour = 0x333333;

struct Piece {
  BitmapPtr picture;
  /// In the box. The picture's top left part of this size is used.
  PixelRect place;
  bool isCorner = false;
};

/// The corners come last, and lie over the edges.
std::array<Piece, 8> piecesOf(Pictures& pictures, int width, int height) {
  const BitmapPtr top = pictures.img("menu_bar02.png");
  const BitmapPtr leftCorner = pictures.img("menu_bar01.png");
  const BitmapPtr rightCorner = pictures.img("menu_bar03.png");
  // In a box of 200 by 100 the right edge starts at x 195, the right corners at x 185 and the
  // bottom corners at y 85.
  return {{
      {top, {0, 0, width, kEdge}},
      {pictures.img("menu_bar04.png"), {0, 0, kEdge, height}},
      {pictures.img("menu_bar05.png"), {width - kEdge, 0, kEdge, height}},
      {VImage::vertical(top), {0, height - kEdge, width, kEdge}},
      {leftCorner, {0, 0, kCorner, kCorner}, true},
      {rightCorner, {width - kCorner, 0, kCorner, kCorner}, true},
      {VImage::vertical(leftCorner), {0, height - kCorner, kCorner, kCorner}, true},
      {VImage::vertical(rightCorner), {width - kCorner, height - kCorner, kCorner, kCorner}, true},
  }};
}

/// What the picture is too short to cover stays white.
BitmapPtr stripOf(const Piece& edge) {
  // A missing picture is passed on as null.
  if (!edge.picture) return nullptr;
  BitmapPtr strip = BitmapData::transparent(edge.place.width, edge.place.height, opaque(0xFFFFFF));
  strip->copyPixels(*edge.picture, strip->rect(), 0, 0);
  return strip;
}

}  // namespace

BitmapPtr VHalvekObject::getBoxBitmapData(int width, int height) {
  // The panel is filled first, so that the frame lies over its colour.
  BitmapPtr panel = BitmapData::solid(width, height, kPanelColour);
  addBoxBitmapdata(*panel);
  return panel;
}

void VHalvekObject::addBoxBitmapdata(BitmapData& picture) {
  for (const Piece& piece : piecesOf(pictures, picture.width(), picture.height())) {
    const auto [x, y, width, height] = piece.place;
    // A missing picture leaves its part of the frame undrawn.
    if (piece.picture) picture.copyPixels(*piece.picture, {0, 0, width, height}, x, y);
  }
}

void VHalvekObject::setBox(const Rect& box, Container& sprite) {
  const VCoordinate corner = VCoordinate::of(box.origin());
  for (const Piece& piece : piecesOf(pictures, toInteger(box.width), toInteger(box.height))) {
    // Edges are cut to the length of the box, while corners go in whole.
    addPicture(sprite, piece.isCorner ? piece.picture : stripOf(piece),
               (corner + VCoordinate{piece.place.x, piece.place.y}).point());
  }
}

}  // namespace varnel
