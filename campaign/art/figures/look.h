#pragma once

#include <optional>

#include "art/canvas/colour.h"

namespace varnel::art {

enum class Side { Own, Friend, Enemy, Townsfolk };
enum class Hair { Bald, Swept, Topknot, Tousled, Ponytail, Long, Bun, Tufts };
enum class Beard { None, Stubble, Moustache, Goatee, Drooping, Pointed, Bushy, Flowing };
enum class Hat {
  None,
  Headband,
  Feather,
  Blossom,
  Kerchief,
  StrawHat,
  ScholarCap,
  WingedCap,
  FurCap,
  Hood,
  Helmet,
  CrestedHelm,
  PlumedHelm
};
enum class Garb { Tunic, Furs, Vest, Armour, Robe };
enum class Weapon { None, Sword, Sabre, Axe, Spear, Fork, Glaive, Bow, Scroll, Fan, GourdStaff, CharmStaff, Cane };
enum class Mouth { Firm, Smile, Grin, Laugh, Smirk, Frown, Snarl };

struct Head {
  Colour skin;
  Hair hair;
  Colour hairColour;
  Beard beard;
  Hat hat;
  Colour hatColour;
};

struct Dress {
  Garb garb;
  Colour cloth;
  Colour trim;
  Colour lower;  ///< Trousers, or the skirt of a robe.
  Colour metal = kIron;
  std::optional<Colour> cape;
};

struct Kit {
  Weapon weapon = Weapon::None;
  bool shield = false;
  std::optional<Colour> horse;
};

/// What only a portrait is large enough to show. Lengths are in head units (see HeadBrush).
struct Features {
  struct Outline {
    double cheek, jaw, chin;  ///< Half widths.
    double chinY;
  };
  struct Eyes {
    double opening;  ///< 0 for eyes creased shut.
    double slant;    ///< How far the outer corner is raised.
    Colour iris;
  };
  struct Brows {
    double thickness;
    double slant;
  };
  Outline outline;
  Eyes eyes;
  Brows brows;
  double nose;  ///< Half width.
  Mouth mouth;
  int age;
  double tilt = 0;  ///< Of the whole head, in degrees.
  bool rosy = false;
  bool scarred = false;
};

/// One member of the cast, from which the sheets and the portrait are all drawn.
struct Look {
  Side side;
  Head head;
  Dress dress;
  Kit kit;
  Features features;
  double girth = 1;
  double stature = 1;
};

}  // namespace varnel::art
