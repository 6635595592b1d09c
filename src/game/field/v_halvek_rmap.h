#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/v_sprite.h"
#include "game/field/v_halvek_character_r.h"
#include "game/field/v_halvek_star_r.h"
#include "script/operations.h"

namespace varnel {

class FieldBlockReader;
class FrameRateLabel;

/// A field scene: a picture on which walkers stand, wander, and go where the player taps or the script says.
class VHalvekRMap : public VSprite {
 public:
  /// Builds a scene from the block at the front of the line list. It resumes the script after "HalvekRMap.end()".
  static void build(VHalvekObject& game, const Statement& opening);

  explicit VHalvekRMap(VHalvekObject& state);
  ~VHalvekRMap() override;

  VHalvekObject& game;
  /// In the order in which they were added.
  std::vector<WalkerPtr> characterList;
  /// Unset until the map file has been read.
  std::optional<VHalvekStarR> rStarQuery;

  /// The first walker of that officer, or null.
  WalkerPtr getCharacterR(int index) const;
  /// The hero flag, the officer, the pose, the node and, if the walker wanders, 1.
  static constexpr Arguments kWalkerArguments{5, 6};
  /// The arguments are the hero flag, the officer, the pose, the node and the wander flag.
  void addCharacter(const Statement& statement);
  void removeCharacter(int index);
  /// Runs "characterAt_<index>_<x>_<y>" whenever that walker arrives on the node. `source` is the statement that asks,
  /// and `argumentFault` its wrong count, which joins a fault of its node.
  void watch(WalkerPtr walker, VCoordinate node, const Statement& source, std::optional<std::string> argumentFault);
  /// Gives the walker the route to a node, from the one that it is heading for.
  void sendTo(VHalvekCharacterR& walker, VCoordinate node);

  void setMap(const MapFile& file);
  /// Starts the ticks, the taps and the side menu, and lets the script go on.
  void start();

  bool hasEnded() const { return ended_; }
  void die() override;

 private:
  struct PositionTrigger {
    WalkerPtr walker;
    VCoordinate node;
    Statement source;
    /// The statement's wrong count, when its check waits for the map.
    std::optional<std::string> argumentFault;
  };
  struct Placement {
    WalkerPtr walker;
    Statement source;
    std::optional<std::string> argumentFault;
  };

  /// Reports a walker on ground that it can't stand on, and a trigger on a node that its walker can never stop on.
  /// The frames of a walker sheet, cut once for the scene.
  const FrameTable& walkerFrames(int sheet);
  void checkPlacement(const Placement& placement);
  void checkTrigger(PositionTrigger& trigger);

  void onFrame();
  void stepWalkers();
  void wander(VHalvekCharacterR& walker);
  void sortByDepth();
  void loopListCheck();
  void onUp(const Event& event);
  bool isUnderPointer(const VHalvekCharacterR& walker) const;

  const std::shared_ptr<VSprite> mapLayer_;
  const std::shared_ptr<VSprite> characterLayer_;
  const std::shared_ptr<VSprite> menuLayer_;
  std::shared_ptr<FrameRateLabel> frameRate_;
  std::unique_ptr<FieldBlockReader> reader_;

  WalkerPtr hero_;
  std::vector<PositionTrigger> triggers_;
  /// The walkers added before the map file was read, whose ground is checked once it has been.
  std::vector<Placement> unchecked_;
  std::map<int, FrameTable> walkerFrames_;
  /// A trigger has fired, and one has held ever since.
  bool triggerHolds_ = false;
  int framesPerTick_ = 0;
  int framesSinceTick_ = 0;
  int ticksSinceWander_ = 0;
  bool ended_ = false;
};

}  // namespace varnel
