#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/v_text_field.h"
#include "game/state/v_halvek_object.h"

namespace varnel {

/// An officer's face and name, and a text that is typed out. Once it is complete, a tap anywhere closes the box and
/// resumes the script.
class SpeechBox : public VSprite {
 public:
  /// Takes the place of a box that is still shown. `officer` is the entry's number as it was written.
  static void show(VHalvekObject& game, const std::string& officer, std::string_view text, int delayMs);

  explicit SpeechBox(VHalvekObject& game) : game_(game) {}

  void die() override;

 private:
  /// Points at the speaker or brings the view to them. Returns where the box is out of their way.
  Point meetSpeaker(int index);
  void addPortrait(const OfficerEntry& officer, Point box);
  void addSpeech(std::string_view text, int delayMs, Point box);
  void close();

  VHalvekObject& game_;
  /// Listens on the script layer.
  std::optional<Listener> closeOnTap_;
};

}  // namespace varnel
