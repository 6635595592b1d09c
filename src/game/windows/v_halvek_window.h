#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "game/windows/pieces/basics.h"
#include "game/windows/v_halvek_singled.h"

namespace varnel {

/// A modal window. It starts out empty, and one operation builds one screen on it. The small screens are operations of
/// this class, each in a file of its own; the others are subclasses.
class VHalvekWindow : public VSprite {
 public:
  explicit VHalvekWindow(VHalvekObject& state) : game(state) {}

  /// A framed text that closes after `ticks`, or on a tap when those are not above 0.
  void setMsg(std::string_view text, bool resumes, int ticks);
  /// The choice of officers for the battle in the script file that the statement names. A battle sheet that the picture
  /// lists lack is reported as a fault of the statement, once for each officer.
  void preWar(const Statement& statement);
  void luggage();
  /// The about screen.
  void libExplanation();
  /// The game's help text. The window is empty until that has been loaded.
  void libGameExplanation();
  /// Asks whether the own phase is to end.
  void isEndRoundSelect();
  void singled(const VHalvekSingled::Officers& officers);

  /// The duel panel; null on every other window.
  std::shared_ptr<VHalvekSingled> windowSingled() const { return windowSingled_.lock(); }

 protected:
  /// Darkens the stage, and makes this the current window.
  void coverStage(double alpha = kUsualDimming);
  void setBox(const Rect& box) { game.setBox(box, *this); }
  void addCloseButton(bool resumes = false);
  /// Adds a framed button in the middle of the stage's width.
  void addFramedButton(std::string_view label, Size size, double y, Listener released);
  /// Adds the button that leads from a full screen back to the game.
  void addReturnButton();
  void close(bool resumes = false);

  VHalvekObject& game;

 private:
  void loadGameExplanationOver(std::string_view text);

  std::weak_ptr<VHalvekSingled> windowSingled_;
};

/// Makes a window, builds it with one of its operations, and lays it over all that is shown.
template <class Window, class... Parameters, class... Arguments>
void openWindow(VHalvekObject& game, void (Window::*build)(Parameters...), Arguments&&... arguments) {
  const auto window = std::make_shared<Window>(game);
  (*window.*build)(std::forward<Arguments>(arguments)...);
  game.script.scriptLayer->addChild(window);
}

/// Opens a message that closes on a tap and resumes nothing.
void showNotice(VHalvekObject& game, std::string_view text);

/// The frontmost duel window that is open, or null.
std::shared_ptr<VHalvekWindow> findDuelWindow(const VHalvekObject& game);

}  // namespace varnel
