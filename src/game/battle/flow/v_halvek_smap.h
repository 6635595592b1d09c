#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/v_shape.h"
#include "engine/display/v_sprite.h"
#include "game/battle/flow/trigger.h"
#include "game/battle/input/aim.h"
#include "game/battle/input/map_input.h"
#include "game/battle/rules/weather.h"
#include "game/battle/units/v_halvek_character_s.h"
#include "game/battle/view/battle_scene.h"
#include "game/battle/view/camera.h"

namespace varnel {

class FrameRateLabel;
class MiniWindow;
class VHalvekRound;
class VHalvekSMapDraw;
class VHalvekSMapMenu;
class VHalvekSMapScript;
class VHalvekStarS;

/// The battle controller: holds the state of one battle and drives its ticks. Any call that can reach a script hook may
/// end the battle, so callers keep it alive and look at `hasEnded` before they go on.
class VHalvekSMap : public VSprite {
 public:
  /// `belong_mode` until the first phase opens.
  static constexpr Belong kNotBegun = static_cast<Belong>(100);

  /// Builds a battle from the block at the front of the line list. It resumes the script after "HalvekSMap.end()".
  static void build(VHalvekObject& game, const Statement& opening);

  explicit VHalvekSMap(VHalvekObject& state);
  ~VHalvekSMap() override;

  VHalvekObject& game;

  /// Every unit that was placed, in that order. The fallen stay, hidden.
  UnitList ourlist;
  UnitList friendlist;
  UnitList enemylist;

  /// The side whose phase it is.
  Belong belong_mode = kNotBegun;
  int roundCount = 1;
  /// Only shown.
  int roundMax = 100;
  /// The friendly phase of this round was skipped.
  bool friendIsNull = false;
  /// The turn banner, while it grows.
  std::shared_ptr<VHalvekRound> roundCtrl;
  WeatherChances weather = kUsualWeather;
  int weatherIndex = kClear;
  /// The battle's name, and the texts of victory and defeat. There may be fewer than three, but never none.
  std::vector<std::string> condition{"****", "****"};

  std::vector<Trigger> loopList;
  /// Grows whenever a unit has finished an action.
  long long actionCount = 0;
  /// The unit that dies when the running hook ends.
  UnitPtr runSChara;
  /// What follows a death. Unset, the troop check does.
  std::function<void()> checkFunction;

  CodeGrid mapData;
  /// Null until the map file has been read.
  std::unique_ptr<VHalvekStarS> sStarQuery;
  Camera camera;
  BattleScene scene;
  Aim aim;

  /// The picture of the view, as the last tick left it.
  const std::shared_ptr<VBitmap> map;
  const std::shared_ptr<MiniWindow> miniWindow;
  const std::shared_ptr<VShape> drawLayer;
  const std::shared_ptr<VSprite> menuLayer;
  const std::unique_ptr<VHalvekSMapMenu> sMenu;
  const std::unique_ptr<VHalvekSMapDraw> renderer;

  /// The units of a side; none for a number that is no side.
  const UnitList& side(Belong belong) const;
  /// Own, friendly, then enemy units.
  UnitList units() const;
  /// The first of `units` with that officer index, or null.
  UnitPtr getCharacterS(int index) const;
  /// Of the units that fight with or against `belong`, the last of `units` on that tile, or null.
  UnitPtr fighterOn(VCoordinate tile, Belong belong, bool opponent) const;
  Battlefield battlefield() const;
  void addUnit(const UnitPtr& unit, VCoordinate pixel);
  /// Puts an own unit's officer in place of the party's first record of that index.
  void putIntoParty(const MemberPtr& officer);

  /// The tile under a point of the view, if the grid has it.
  std::optional<VCoordinate> tileAt(Point point) const;
  /// Whether a unit is moving, fighting, casting, using an item or dying.
  bool actionPlays() const;

  /// Walks the current unit to a tile of its range, where it gets its menu or does what the computer has decided.
  void moveToCoordinate(VCoordinate tile);

  /// Adds a line to the combat log.
  void setDetails(const std::string& text);
  void floatNumber(const VHalvekCharacterS& unit, std::string text);
  /// Plays the strip of a strategy entry once over a unit.
  void showEffect(const VHalvekCharacterS& unit, int strategy, std::function<void()> ended = {});

  void setMap(MapFile file);
  /// Opens the battle: the ticks, the taps and the buttons begin, and the script goes on.
  void setMenu();

  bool isOpen() const { return frameRate_ != nullptr; }
  bool hasEnded() const { return ended_; }
  /// Ends the battle for a game that is being loaded: the party and the scene title are left alone.
  void discard();
  /// Ends the battle, and gives the officers back to the party with full troops.
  void die() override;

 private:
  void onFrame();
  void onMoveComplete(VHalvekCharacterS& unit);
  void giveOfficersBack();

  std::unique_ptr<VHalvekSMapScript> reader_;
  MapInput input_{*this};
  /// Made when the battle opens.
  std::shared_ptr<FrameRateLabel> frameRate_;
  int framesSinceTick_ = 0;
  bool discarded_ = false;
  bool ended_ = false;
};

}  // namespace varnel
