/*
 * Lists the looks of everybody who can be drawn, with a shared set of colours for skin, hair,
 * cloth and horses. Each entry combines a side, a head, a dress, a kit and the features of a
 * portrait, some with one or two proportions at the end. The painters read these looks and hold no
 * knowledge of single people, so a change of appearance belongs here. The dress colours also tell
 * the sides apart.
 */
#include "art/figures/cast.h"

namespace varnel::art {
namespace {

// The five skin tones are shared among the sides, except that the sallow one is used only for
// enemies: the adviser, the warlord and the sorcerer.
constexpr Colour kFair = rgb(0xfbdcc0);
constexpr Colour kWarm = rgb(0xf3c79c);
constexpr Colour kTanned = rgb(0xdda474);
constexpr Colour kRuddy = rgb(0xe0a07c);
constexpr Colour kSallow = rgb(0xe6d2ae);

// The dark and light tones from here on are mainly for hair and eyes, but some do other work as
// well. kBlack is also the coat of the warlord's horse and the colour of two caps, and kSlate and
// kBrown appear in clothes, so altering one changes more than hair.
constexpr Colour kBlack = rgb(0x322a34);
constexpr Colour kBrown = rgb(0x54362a);
constexpr Colour kChestnut = rgb(0x83482a);
constexpr Colour kSlate = rgb(0x4c4a58);
constexpr Colour kSilver = rgb(0xe9e6e0);
constexpr Colour kAmber = rgb(0xb8802c);

// The palette's indigo is too dark to carry an ink line at the size of a figure.
constexpr Colour kWoad = rgb(0x3d5c9e);
// Pale trim for the northern troops, from the footman to the marine. The vanguard's leader has
// iron instead and the warlord gold.
constexpr Colour kFrost = rgb(0xb4c4dc);
// Sets the adviser apart from the other enemies, whose main cloth is kWoad. The warlord has it
// only as an extra colour.
constexpr Colour kPlum = rgb(0x5a4a92);
// Worn only by the two friends, the general and the militiaman, so that they differ from the
// player's own vermilion.
constexpr Colour kPine = rgb(0x2f8062);
constexpr Colour kBronze = rgb(0xb98a44);
constexpr Colour kLinen = rgb(0xf4ebd4);
// A horse's coat, like kDapple below. The horseman, the warlord and the lancer are the three who
// ride.
constexpr Colour kBay = rgb(0xa8622f);
constexpr Colour kDapple = rgb(0xb9b4ae);

}  // namespace

// The position of an entry is its picture number, so a new person put in the middle would shift
// everybody after it. The sides come in blocks: six of the player's own, two friends, eight
// enemies and three townsfolk. Values are matched to members by position too: a rider without a
// shield must spell out `false` to reach the horse's colour, and whatever is left off at the end
// keeps its default. Adding a member anywhere but last in one of these types means going through
// every entry.
std::vector<Look> cast() {
  // The list is built anew on each call and handed over by value, so a caller that needs it
  // repeatedly does better to keep its copy.
  return {
      // 岑望川, the young captain of the militia.
      {Side::Own,
       {kWarm, Hair::Tousled, kBlack, Beard::None, Hat::Headband, kVermilion},
       {Garb::Armour, kVermilion, kGold, kLinen, kGold, kVermilion},
       {Weapon::Sword, true},
       {{23.5, 18, 6, 32}, {3.7, 1.2, kChestnut}, {2.8, 3}, 3, Mouth::Firm, 21, -2}},
      // 闻小满, the huntress.
      {Side::Own,
       {kFair, Hair::Ponytail, kChestnut, Beard::None, Hat::Feather, kVermilion},
       {Garb::Furs, kVermilion, kGold, kBrown},
       {Weapon::Bow},
       {{23.5, 17.5, 5, 30}, {5, 1, kAmber}, {1.5, 0}, 1.8, Mouth::Laugh, 17, 6, true},
       0.88},
      // 卓铁山, the horseman.
      {Side::Own,
       {kRuddy, Hair::Swept, kBlack, Beard::Bushy, Hat::Helmet, kBronze},
       {Garb::Armour, kVermilion, kGold, kVermilion, kBronze},
       {Weapon::Spear, false, kBay},
       {{27, 26, 14, 34}, {3.8, 0.5, kBrown}, {5, 2}, 5.5, Mouth::Grin, 38, -4},
       1.25},
      // 栾子墨, the scholar.
      {Side::Own,
       {kFair, Hair::Swept, kBlack, Beard::Goatee, Hat::ScholarCap, kBlack},
       {Garb::Robe, kVermilion, kLinen, kVermilion},
       {Weapon::Scroll},
       {{21.5, 15.5, 5, 35}, {2.4, 1.4, kSlate}, {1.7, 0.5}, 2.6, Mouth::Smile, 30, 3},
       0.85},
      // 蒲青黛, the herbalist.
      {Side::Own,
       {kFair, Hair::Long, kBlack, Beard::None, Hat::Blossom, kVermilion},
       {Garb::Robe, kLinen, kVermilion, kVermilion},
       {Weapon::GourdStaff},
       {{22.5, 16.5, 4.5, 31}, {3.7, 0.2, kJade}, {1.2, -1.2}, 1.8, Mouth::Smile, 24, -5, true},
       0.85},
      // 鲁阿蛟, the boatman.
      {Side::Own,
       {kTanned, Hair::Swept, kBrown, Beard::Stubble, Hat::StrawHat, kStraw},
       {Garb::Vest, kVermilion, kGold, kLinen},
       {Weapon::Fork},
       {{24.5, 21, 9, 33}, {2.8, -0.4, kBrown}, {3.2, -0.5}, 4.5, Mouth::Grin, 32, 5},
       1.05},
      // 邵伯庸, the old general.
      {Side::Friend,
       {kWarm, Hair::Swept, kSilver, Beard::Flowing, Hat::CrestedHelm, kGold},
       {Garb::Armour, kPine, kOchre, kPine, kGold, kPine},
       {Weapon::Glaive},
       {{24.5, 21, 9, 33}, {2.6, 0.4, kSlate}, {4.4, 2}, 4.2, Mouth::Firm, 66},
       1.15},
      // 岚国乡勇, a militiaman.
      {Side::Friend,
       {kWarm, Hair::Swept, kBrown, Beard::None, Hat::Kerchief, kOchre},
       {Garb::Tunic, kPine, kOchre, kLinen},
       {Weapon::Sabre, true},
       {{25, 22, 9, 31}, {3.4, -0.6, kBrown}, {3, -1.8}, 4, Mouth::Firm, 26, 2}},
      // 屠烈, who leads the northern vanguard.
      {Side::Enemy,
       {kRuddy, Hair::Bald, kBlack, Beard::Stubble, Hat::None, kBlack},
       {Garb::Furs, kWoad, kIron, kSlate},
       {Weapon::Axe},
       {{26.5, 26.5, 14, 35}, {2.8, 2.2, kAmber}, {4.6, 5.5}, 6, Mouth::Snarl, 42, 3, false, true},
       1.35},
      // 阴九思, the northern adviser.
      {Side::Enemy,
       {kSallow, Hair::Swept, kSlate, Beard::Drooping, Hat::WingedCap, kBlack},
       {Garb::Robe, kPlum, kFrost, kIndigo},
       {Weapon::Fan},
       {{22, 14, 4, 36}, {1.6, 2.8, kSlate}, {1.5, 4}, 2.6, Mouth::Smirk, 52, 6},
       0.85},
      // 厉苍崖, the warlord.
      {Side::Enemy,
       {kSallow, Hair::Swept, kBlack, Beard::Pointed, Hat::PlumedHelm, kSlate},
       {Garb::Armour, kWoad, kGold, kIndigo, kSlate, kPlum},
       {Weapon::Glaive, false, kBlack},
       {{24, 21, 8, 35}, {2.4, 2.4, kVermilion}, {3.6, 5}, 3.6, Mouth::Frown, 48, -2},
       1.2},
      // 朔军步卒, a footman.
      {Side::Enemy,
       {kWarm, Hair::Swept, kBlack, Beard::None, Hat::Helmet, kIron},
       {Garb::Armour, kWoad, kFrost, kIndigo},
       {Weapon::Sabre, true},
       {{24.5, 22, 10, 32}, {2.7, 1, kBrown}, {3, 3}, 4.2, Mouth::Frown, 28}},
      // 朔军弓手, an archer.
      {Side::Enemy,
       {kWarm, Hair::Swept, kBrown, Beard::None, Hat::FurCap, kWoad},
       {Garb::Tunic, kWoad, kFrost, kSlate},
       {Weapon::Bow},
       {{23, 16.5, 6, 33}, {2, 1.8, kSlate}, {2, 2.5}, 3, Mouth::Smirk, 25, -4},
       0.92},
      // 朔军骑兵, a lancer.
      {Side::Enemy,
       {kTanned, Hair::Swept, kBlack, Beard::Moustache, Hat::CrestedHelm, kIron},
       {Garb::Armour, kWoad, kFrost, kWoad},
       {Weapon::Spear, false, kDapple},
       {{24.5, 20, 9, 34}, {2.8, 1.5, kBrown}, {3.4, 3.5}, 3.8, Mouth::Firm, 35, 2}},
      // 朔军术士, a sorcerer.
      {Side::Enemy,
       {kSallow, Hair::Long, kSilver, Beard::None, Hat::Hood, kWoad},
       {Garb::Robe, kWoad, kFrost, kIndigo},
       {Weapon::CharmStaff},
       {{21, 14.5, 5, 34}, {2.4, 2, kWater}, {1.2, 3}, 2.6, Mouth::Frown, 50},
       0.9},
      // 朔军水卒, a marine.
      {Side::Enemy,
       {kTanned, Hair::Swept, kBlack, Beard::Goatee, Hat::Kerchief, kWoad},
       {Garb::Vest, kWoad, kFrost, kIndigo},
       {Weapon::Fork},
       {{25, 19, 8, 32}, {3.2, 1.6, kBrown}, {2.6, 4}, 5, Mouth::Snarl, 30, -5}},
      // 陶翁, the elder of the ferry town.
      {Side::Townsfolk,
       {kWarm, Hair::Topknot, kSilver, Beard::Flowing, Hat::None, kEarth},
       {Garb::Robe, kEarth, kParchment, kSlate},
       {Weapon::Cane},
       {{23.5, 18, 7, 32}, {0, -1, kBrown}, {4.4, -4}, 4.6, Mouth::Smile, 80, 4},
       0.95,
       0.93},
      // 钱三娘, the pedlar.
      {Side::Townsfolk,
       {kFair, Hair::Bun, kBrown, Beard::None, Hat::None, kGold},
       {Garb::Robe, rgb(0xb85a78), kGold, kWater},
       {},
       {{26, 22.5, 9, 31}, {2.9, 1.8, kChestnut}, {1.3, 0.5}, 2.8, Mouth::Grin, 39, -6, true},
       1.12},
      // 豆儿, a child.
      {Side::Townsfolk,
       {kFair, Hair::Tufts, kBlack, Beard::None, Hat::None, kVermilion},
       {Garb::Tunic, kGold, kVermilion, kWater},
       {},
       {{26, 23, 10, 28}, {5.6, -0.4, kBrown}, {1.6, -1.6}, 1.8, Mouth::Laugh, 7, -7, true},
       0.85,
       0.78},
  };
}

}  // namespace varnel::art
