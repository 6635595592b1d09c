#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/widgets/v_label.h"
#include "game/battle/units/v_halvek_character_s.h"

namespace varnel {

/// The duel panel: up to six figures on a strip of ground, between two speakers' boxes. The figures are units of their
/// own, so nothing that they do reaches the battle.
class VHalvekSingled : public VSprite {
 public:
  /// Left, right, left up, right up, left down and right down.
  static constexpr std::size_t kSlotCount = 6;
  /// The first two slots, which always hold a figure.
  static constexpr std::size_t kMainSlotCount = 2;
  static constexpr Size kSize{600, 380};

  using Officers = std::array<MemberPtr, kSlotCount>;
  using Step = std::function<void(VHalvekSingled&)>;

  VHalvekSingled(VHalvekObject& state, const Officers& officers);

  VHalvekObject& game;

  /// Null for an empty slot, and for a number that is no slot.
  UnitPtr getChara(int slot) const;
  /// Paints the figures and steps them. Called once a game tick.
  void draw();
  /// Shows the figure's face, name and words in the box of its side.
  void setTalk(const VHalvekCharacterS& figure, std::string_view text);

  /// An action makes the script wait from `beginAction` to `endAction`, which resumes it. One plays at a time.
  void beginAction(const Statement& statement) { playing_ = statement; }
  bool actionPlays() const { return playing_.has_value(); }
  void endAction();
  /// A callback that goes on with the action, unless the duel has been closed by then.
  std::function<void()> then(Step step);

  /// Each of these ends the action that plays: after a walk of so many tiles to the right, after a slide at `speed`
  /// pixels to a tick of the scheduler, and after the banner of victory, a draw or defeat has been read.
  void move(VHalvekCharacterS& figure, int tiles);
  void move2(VHalvekCharacterS& figure, int tiles, int speed);
  void showResult(int value);

  /// An action that is cut short is reported, and the script goes on.
  void die() override;

 private:
  struct Speaker {
    std::shared_ptr<VBitmap> face;
    std::shared_ptr<VLabel> name;
    std::shared_ptr<VLabel> talk;
  };

  void addSpeakersAndGround();
  BitmapPtr freshGround();
  void showChara(VHalvekCharacterS& figure);

  std::array<UnitPtr, kSlotCount> figures_;
  /// The left side speaks above, the right side below.
  std::array<Speaker, kMainSlotCount> speakers_;
  std::shared_ptr<VBitmap> background_;
  std::optional<Statement> playing_;
};

}  // namespace varnel
