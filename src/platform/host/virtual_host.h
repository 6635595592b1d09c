#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/display/compositor.h"
#include "platform/host/host.h"

namespace varnel {

/// A host whose clock moves only when told, so that play is fast and repeats exactly.
class VirtualHost : public Host, private Audio {
 public:
  explicit VirtualHost(std::uint64_t seed = 1, int screenWidth = 800, int screenHeight = 480);

  /// Runs display frames at 60 a second, with the timers and loads that fall in them. A frame waits for a request in
  /// flight.
  void runFrames(int count);
  /// Moves the clock on by so many milliseconds, with the timers, loads and frames that fall in them.
  void runFor(double ms);

  void move(Point position);
  void down(Point position);
  void up(Point position);
  void tap(Point position);
  void wheel(Point position, int notches);

  /// Every draw from now on is `value`.
  void fixRandom(double value) { fixedRandom_ = value; }

  /// Composites the stage as it is now.
  const Compositor& screen();

  /// The names of the tracks and effects started, in order.
  const std::vector<std::string>& soundsPlayed() const { return soundsPlayed_; }
  /// The name of the track that is playing, or an empty text.
  const std::string& music() const { return music_; }
  double musicVolume() const { return musicVolume_; }
  /// Lets the track that is playing reach the end of its pass: it plays again if it is asked to, which counts as
  /// another time played.
  void finishMusic();
  /// What playing a sound here does: it is opened, checked and decoded to the end, unheard, on the spot, so that it
  /// ends on the same frame on every machine. Throws `DataError` for what the desktop host tells `failed`.
  static void decodeThrough(const Sound& sound, int startMs);
  const std::vector<std::string>& linksOpened() const { return linksOpened_; }

  Audio& audio() override { return *this; }
  double random() override;

 private:
  void showInBrowser(const std::string& address) override { linksOpened_.push_back(address); }
  void pollRequests() override;

  void playMusic(Sound track, int startMs, std::function<bool()> again, Failed failed) override;
  void setMusicVolume(double volume) override { musicVolume_ = volume; }
  void stopMusic() override;
  void playEffect(const Sound& effect, Failed failed) override;
  /// Decodes the sound through and counts it as played, or tells `failed` why not.
  bool playedThrough(const Sound& sound, int startMs, const Failed& failed);
  void stopEffect() override {}

  std::mt19937_64 generator_;
  std::optional<double> fixedRandom_;
  int screenWidth_;
  int screenHeight_;
  std::optional<Compositor> screen_;

  std::vector<std::string> soundsPlayed_;
  std::string music_;
  double musicVolume_ = 1;
  std::function<bool()> musicAgain_;
  std::vector<std::string> linksOpened_;
};

}  // namespace varnel
