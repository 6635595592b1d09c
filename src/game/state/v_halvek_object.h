#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/host_hooks.h"
#include "game/state/inventory.h"
#include "game/state/map_file.h"
#include "game/state/pictures.h"
#include "game/state/screens.h"
#include "game/state/v_halvek_member.h"
#include "game/state/v_halvek_sound_script.h"
#include "script/operations.h"
#include "script/v_script.h"

namespace varnel {

class VHalvekCharacterS;
class VHalvekRMap;
class VHalvekSMap;
class VHalvekWindow;

/// A side in a battle. Scripts and saves may name others, which no rule takes for its own.
enum Belong : int { BELONG_FRIEND = -1, BELONG_SELF = 0, BELONG_ENEMY = 1 };

/// The state of the game. It lives as long as the application, so a callback may keep a reference to it.
class VHalvekObject {
 public:
  static constexpr std::string_view SPEED_FLAG = VScript::SPEED_FLAG;
  static constexpr std::string_view AVERAGE = "average";
  static constexpr std::string_view FAST = VScript::FAST;
  static constexpr std::string_view SOUND_FLAG = "SOUND_FLAG";
  static constexpr std::string_view ON = "on";
  static constexpr std::string_view OFF = "off";

  VHalvekObject(VScript& interpreter, HostHooks& hostHooks, Screens& windows);

  VScript& script;
  VGlobal& global;
  HostHooks& hooks;
  Screens& screens;

  Tables tables;
  Pictures pictures;
  VHalvekSoundScript sound;

  /// The running field map and the running battle. Each empties its link when it is disposed.
  std::weak_ptr<VHalvekRMap> rMap;
  std::weak_ptr<VHalvekSMap> sMap;
  /// Field maps that have been decoded, by path.
  std::map<std::string, MapFile> rMapData;
  std::weak_ptr<VSprite> talkLayer;
  /// The window shown last, which may have been closed since.
  std::weak_ptr<VHalvekWindow> window;

  /// The selected or acting unit, which is also the one that the profile shows.
  std::shared_ptr<VHalvekCharacterS> charaSNow;
  /// While it is on, the maps and their buttons ignore taps and no battle trigger fires.
  bool storyCtrl = false;
  /// The battle script's levels are absolute, not relative to the own units' average.
  bool sMapFixLv = false;
  /// A saved battle, waiting for the restored script to build its map.
  std::optional<XmlElement> sMapSaveXml;
  /// The indexes of the officers chosen for the next battle.
  std::vector<int> perWarList;
  /// The player chose them, in the sortie window, rather than the script.
  bool perWarListChosen = false;

  std::vector<MemberPtr> memberList;
  ItemsList itemsList;
  PropsList propsList;
  int money = 0;
  /// The name that a save outside a battle gets.
  std::string rMapTitle;

  /// The first member of the party with that index, or null.
  MemberPtr findMember(int index) const;
  /// Reports an officer whom the officer table lacks, once for each number. The statement goes on all the same.
  void checkOfficer(const Statement& statement, const std::string& number);
  /// The pictures of an officer that the officer's entry names by number.
  enum class OfficerPicture { WalkerSheet, BattleSheet, Face };
  struct NumberedPicture {
    OfficerPicture picture;
    int number;
  };
  /// Reports the pictures of the officer that the picture lists lack, in one line, as a fault of the statement that
  /// shows the officer. Each picture is reported once for each officer, and its look-ups are silent then.
  void checkPictures(const Statement& statement, const std::string& officer,
                     std::initializer_list<NumberedPicture> pictures);
  void checkPicture(const Statement& statement, const std::string& officer, OfficerPicture picture, int number) {
    checkPictures(statement, officer, {{picture, number}});
  }
  /// Hands out the next item id.
  int itemObjectId();
  /// Puts a new piece of equipment into the inventory.
  void addItem(std::string index, std::string lv);

  /// A new opaque panel with the box frame painted in.
  BitmapPtr getBoxBitmapData(int width, int height);
  /// Paints the box frame over the edges of a picture.
  void addBoxBitmapdata(BitmapData& picture);
  /// Adds the eight pieces of a box frame, and nothing inside it.
  void setBox(const Rect& box, Container& sprite);

  Flow halt(const Statement& statement, std::string_view reason) const { return script.halt(statement, reason); }
};

inline VScript& scriptOf(VHalvekObject& game) { return game.script; }
using GameOperations = OperationsOn<VHalvekObject>;

}  // namespace varnel
