/*
 * Draws the small pictures of the interface from tables that pair a file name with an emblem
 * function and a ground colour. The draw functions walk these tables, have each emblem drawn at
 * the size its group shares, and save the result as a PNG in the folder given. The groups differ
 * in their backing: plaque and medallion are given a ground colour, while pictureOf is given none.
 */
#include <string>

#include "art/interface/charms.h"
#include "art/interface/emblem.h"
#include "art/interface/goods.h"
#include "art/interface/pictures.h"
#include "art/interface/symbols.h"
#include "art/motifs/calligraphy.h"
#include "art/motifs/motifs.h"

namespace varnel::art {
namespace {

constexpr int kSideButtonSize = 38;
constexpr int kWindowButtonSize = 44;
constexpr int kMenuIconSize = 24;
constexpr int kValueIconSize = 20;
constexpr int kItemIconSize = 100;
constexpr int kStrategyIconSize = 60;
constexpr int kSignSize = 18;

constexpr Colour kLacquer = rgb(0x2c4450);
constexpr Colour kDeepRed = rgb(0x8c2c20);
constexpr Colour kDeepGreen = rgb(0x2c6450);
constexpr Colour kDeepViolet = rgb(0x583078);

// The name goes into the file name as it stands, so a change of spelling changes which file is
// written. A row that gives no ground gets kLacquer.
struct Icon {
  std::string name;
  Emblem emblem;
  Colour ground = kLacquer;
};

const Icon kSideButtons[] = {
    {"lib", symbols::lantern},
    {"game", symbols::book},
    {"member", symbols::officer},
    {"zk", symbols::flag},
    {"equipment_menu", goods::helm},
    {"luggage_menu", symbols::bundle},
    {"system_menu", symbols::inkBrush},
    {"gameclose", symbols::door},
    {"cancel", symbols::turnBack, kDeepRed},
};

// Drawn through pictureOf, which takes no ground, so a colour added to a row here would have no
// effect. The same holds for kValueIcons.
const Icon kMenuIcons[] = {
    {"menu_icon_move", symbols::boot},     {"menu_icon_chara", symbols::officer},
    {"menu_icon_stop", symbols::halt},     {"menu_icon_cancel", symbols::turnBack},
    {"menu_icon_attack", goods::sword},    {"menu_icon_strategy", goods::scroll},
    {"menu_icon_burden", symbols::bundle},
};

const Icon kValueIcons[] = {
    {"shield", symbols::shield}, {"ring", symbols::ring}, {"flag", symbols::flag},
    {"hert", symbols::heart},    {"fan", symbols::fan},
};

// All items share one ground, mixed in drawItemIcons, so the ground of a row here goes unread.
const Icon kItems[] = {
    {"herb", goods::herb},       {"salve", goods::salve},   {"wine", goods::wine},   {"cap", goods::cap},
    {"helm", goods::helm},       {"sword", goods::sword},   {"blade", goods::blade}, {"spear", goods::spear},
    {"bow", goods::bow},         {"scroll", goods::scroll}, {"staff", goods::staff}, {"robe", goods::robe},
    {"leather", goods::leather}, {"mail", goods::mail},     {"horse", goods::horse}, {"steed", goods::steed},
};

// The file name gets a prefix in drawStrategyIcons: chaos becomes icon_chaos.png.
const Icon kStrategies[] = {
    {"fire", charms::fire, darker(kDeepRed, 0.6)},
    {"wind", charms::wind, kDeepGreen},
    {"water", charms::wave, kIndigo},
    {"rock", charms::rocks, kWood},
    {"weaken", charms::arrowDown, kIndigo},
    {"strengthen", charms::arrowUp, kDeepRed},
    {"poison", charms::skull, kDeepViolet},
    {"chaos", charms::whirl, kDeepViolet},
    {"bind", charms::chain},
    {"seal", charms::talisman},
    {"wake", charms::bell, kDeepGreen},
    {"heal", charms::lotus, kDeepGreen},
};

// These names get no prefix, so the same whirl that is icon_chaos.png as a strategy is
// chaos_sign.png as a sign.
const Icon kSigns[] = {
    {"chaos_sign", charms::whirl, kDeepRed},
    {"fixed_sign", charms::chain, kIndigo},
    {"poison_sign", charms::skull, kDeepViolet},
    {"stategy_sign", charms::talisman},
};

// No picture tells loading from saving as surely as the words do.
void readWord(Canvas& canvas) { canvas.fill(written(U'读', {50, 50}, 74, 1.25), kWhite); }
// The character's square is 74 wide round (50, 50), so it reaches from 13 to 87 and keeps a margin
// inside the emblem's square of 100.
void saveWord(Canvas& canvas) { canvas.fill(written(U'存', {50, 50}, 74, 1.25), kWhite); }

}  // namespace

void drawIcons(const std::filesystem::path& folder) {
  for (const auto& [name, emblem, ground] : kSideButtons) {
    plaque(emblem, ground, kSideButtonSize).save(folder / (name + ".png"));
  }
  for (const Icon& icon : kMenuIcons) pictureOf(icon.emblem, kMenuIconSize).save(folder / (icon.name + ".png"));
  for (const Icon& icon : kValueIcons) pictureOf(icon.emblem, kValueIconSize).save(folder / (icon.name + ".png"));
  medallion(symbols::cross, kVermilion, kWindowButtonSize).save(folder / "close2.png");
  // The words have the same signature as the symbols, so medallion takes them as it takes any
  // emblem.
  medallion(readWord, kDeepGreen, kWindowButtonSize).save(folder / "read.png");
  medallion(saveWord, kDeepRed, kWindowButtonSize).save(folder / "save.png");
}

void drawItemIcons(const std::filesystem::path& folder) {
  for (const Icon& icon : kItems) {
    plaque(icon.emblem, mix(kParchment, kEarth, 0.2), kItemIconSize).save(folder / (icon.name + ".png"));
  }
}

void drawStrategyIcons(const std::filesystem::path& folder) {
  for (const auto& [name, emblem, ground] : kStrategies) {
    plaque(emblem, ground, kStrategyIconSize).save(folder / ("icon_" + name + ".png"));
  }
  for (const auto& [name, emblem, ground] : kSigns) medallion(emblem, ground, kSignSize).save(folder / (name + ".png"));
}

}  // namespace varnel::art
