#include "art/interface/pictures.h"
#include "art/motifs/brush.h"
#include "art/motifs/motifs.h"

namespace varnel::art {
namespace {

constexpr int kEdgeThickness = 5;
constexpr int kEdgeLength = 1024;
constexpr int kCornerSize = 15;
constexpr int kTileSize = 48;

/// The moulding of the frame, a colour to a pixel from the outside in.
constexpr Colour kMoulding[kEdgeThickness] = {kInk, rgb(0xecca7c), kBronze, rgb(0x7a5428), kInk};

Canvas mirrored(const Canvas& picture) {
  Canvas result(picture.width(), picture.height());
  const Placed placed(result, {static_cast<double>(picture.width()), 0});
  result.scale(-1, 1);
  result.draw(picture);
  return result;
}

Canvas edge(int width, int height) {
  Canvas canvas(width, height);
  for (double depth = 0; const Colour colour : kMoulding) {
    canvas.fill(width > height ? rectangle(0, depth, width, 1) : rectangle(depth, 0, 1, height), colour);
    ++depth;
  }
  return canvas;
}

/// A bracket with a square fret, cut back so that it leaves room for the text in small boxes.
Canvas corner() {
  Canvas canvas(kCornerSize, kCornerSize);
  // An opaque panel takes the corner's colours without their alpha, so what is cut back would be black there. This
  // is the panel's own grey, at the least alpha that still holds it exactly.
  canvas.wash(rgb(0x333333, 5 / 255.0));
  canvas.fill("M0 0 L15 0 L15 6 L11 7 L11 11 L7 11 L6 15 L0 15 Z", kInk);
  canvas.fillLinear("M1 1 L14 1 L14 5 L10 6 L10 10 L6 10 L5 14 L1 14 Z", {0, 0}, {11, 11},
                    {{0, lighter(kGold, 0.6)}, {1, kBronze}});
  canvas.fill(rectangle(3, 3, 5, 5), darker(kBronze, 0.6));
  canvas.fill(rectangle(4, 4, 3, 3), rgb(0xe8583c));
  canvas.fill(rectangle(10, 3, 3, 1).add(rectangle(3, 10, 1, 3)), darker(kBronze, 0.4));
  return canvas;
}

/// A scrolled cloud, about 40 by 16, round the origin.
void cloudScroll(Canvas& canvas, Colour colour) {
  canvas.stroke(spiral(8, 1.7).add(spiral(5.5, 1.4).mirrored().moved({13, 2})), colour, 1.2);
  canvas.stroke("M-26 9 Q-14 5 -6 8 Q6 12 28 8", colour, 1.2);
}

/// The name is written in pure red and the speech in white, so the ground is nearly black.
Canvas speechBox() {
  Canvas canvas(560, 180);
  const Path board = roundedRectangle(8, 14, 544, 158, 10);
  canvas.fill(board.moved({3, 4}), rgb(0x000000, 0.3));
  canvas.fillLinear(board, {0, 14}, {0, 172}, {{0, rgb(0x14161c, 0.96)}, {1, rgb(0x222c38, 0.94)}});
  inkedLine(canvas, board, kBronze, 3.4);
  canvas.stroke(board.moved({-0.6, -0.6}), lighter(kGold, 0.4), 1);
  canvas.stroke(roundedRectangle(15.5, 21.5, 529, 143, 5), withAlpha(kGold, 0.35));
  canvas.fillLinear(rectangle(160, 58, 370, 1), {160, 0}, {530, 0},
                    {{0, withAlpha(kGold, 0.7)}, {1, withAlpha(kGold, 0)}});
  for (const Point stud : {Point{11, 17}, Point{549, 17}, Point{11, 169}, Point{549, 169}}) {
    canvas.solid(star(4, 9.5, 6).moved(stud), kGold, {1, 1.5, 1});
    canvas.solid(circle(stud, 2.6), kVermilion, {0.8, 0, 0});
  }
  const Placed placed(canvas, {506, 38});
  cloudScroll(canvas, withAlpha(kGold, 0.4));
  return canvas;
}

Canvas speechSign() {
  Canvas canvas(30, 26);
  canvas.solid("M8 17 C-3 13 1 1 15 1 C33 1 33 20 14 19 L4 24.5 Z", kWhite, {1.3, 1.5, 0});
  for (const double x : {9.5, 15.5, 21.5}) canvas.fill(circle({x, 10}, 1.8), kInk);
  return canvas;
}

/// A lacquered board with notched corners in a bronze rim.
Canvas button(int width, int height, Colour lacquer) {
  Canvas canvas(width, height);
  const auto board = [&](double inset) {
    const double right = width - inset;
    const double bottom = height - inset;
    const double notch = 7 - inset / 2;
    return polygon({{inset + notch, inset},
                    {right - notch, inset},
                    {right, inset + notch},
                    {right, bottom - notch},
                    {right - notch, bottom},
                    {inset + notch, bottom},
                    {inset, bottom - notch},
                    {inset, inset + notch}});
  };
  const Point foot{0, static_cast<double>(height)};
  canvas.fill(board(0), kInk);
  canvas.fillLinear(board(1), {}, foot, {{0, lighter(kGold, 0.5)}, {0.5, kBronze}, {1, darker(kBronze, 0.3)}});
  canvas.fill(board(3), withAlpha(kInk, 0.8));
  canvas.fillLinear(board(4), {}, foot, {{0, lighter(lacquer, 0.18)}, {0.5, lacquer}, {1, darker(lacquer, 0.22)}});
  return canvas;
}

Canvas wideButton(int width, int height, Colour lacquer) {
  Canvas canvas = button(width, height, lacquer);
  const Path ornament = star(4, 6, 2.4).moved({17, height / 2.0});
  canvas.solid(ornament.mirrored(width / 2.0).add(ornament), lighter(kGold, 0.3), {0.6, 0, 0});
  return canvas;
}

Canvas tab(Colour lacquer, Colour rim) {
  Canvas canvas(95, 26);
  const Path shape = "M1.5 28 L3.5 7 Q4 1.5 10 1.5 L85 1.5 Q91 1.5 91.5 7 L93.5 28 Z";
  canvas.fillLinear(shape, {}, {0, 26}, {{0, lacquer}, {1, darker(lacquer, 0.4)}});
  inkedLine(canvas, shape, rim, 1.5, 0.7);
  return canvas;
}

Canvas menuHighlight() {
  Canvas canvas(115, 34);
  const Path whole = rectangle(0, 0, 115, 34);
  canvas.fillLinear(whole, {}, {115, 0}, {{0, rgb(0x54281e)}, {0.5, rgb(0xa03826)}, {1, rgb(0x54281e)}});
  canvas.stroke(whole, kBronze, 2);
  return canvas;
}

}  // namespace

void drawPanels(const std::filesystem::path& folder) {
  corner().save(folder / "menu_bar01.png");
  edge(kEdgeLength, kEdgeThickness).save(folder / "menu_bar02.png");
  mirrored(corner()).save(folder / "menu_bar03.png");
  edge(kEdgeThickness, kEdgeLength).save(folder / "menu_bar04.png");
  mirrored(edge(kEdgeThickness, kEdgeLength)).save(folder / "menu_bar05.png");
  menuHighlight().save(folder / "menu_select.png");
  Canvas(kTileSize, kTileSize).save(folder / "transparent.png");

  speechBox().save(folder / "talk.png");
  speechSign().save(folder / "talk_sign.gif.png");

  button(76, 36, rgb(0xe4c888)).save(folder / "btn_001.png");
  wideButton(160, 38, rgb(0xd4b068)).save(folder / "logobtnup.png");
  // This one carries a black label in one window and a white label in another.
  wideButton(160, 38, rgb(0xc85c34)).save(folder / "logobtnover.png");
  wideButton(200, 44, rgb(0x263440)).save(folder / "button_up.png");
  wideButton(200, 44, rgb(0x942e20)).save(folder / "button_over.png");
  tab(rgb(0x24282e), darker(kBronze, 0.3)).save(folder / "tab_menu_on.png");
  tab(rgb(0x70241a), kGold).save(folder / "tab_menu_over.png");
}

}  // namespace varnel::art
