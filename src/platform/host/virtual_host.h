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

/// A host whose clock moves only when told, so that play is fast and repeats exactly. Loads and sounds take the same
/// path as on the desktop, but each load is waited for where it is given, and each sound is opened and decoded through
/// on the turn after it was asked for, so that both end on the same turn on every machine. A test can hold them in
/// flight for some frames, or until it lets them go, to see what the window does meanwhile.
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

  /// From now on, each load, once done, is handed back only after so many frames, or with `EventLoop::kUntilLetGo`, on
  /// `letGo`; 0 hands them back at once again.
  void holdLoads(int frames) { loop().holdAside(frames); }
  /// From now on, each sound asked for opens only after so many frames, or on `letGo`; one that is stopped or replaced
  /// meanwhile never opens, as on the desktop.
  void holdSounds(int frames) { soundHold_ = frames; }
  /// Lets every load and sound held go, on the next turn.
  void letGo() { loop().letGo(); }
  /// How many loads and sounds are held.
  std::size_t inFlight() const { return loop().held(); }

  /// The names of the tracks and effects started, in order.
  const std::vector<std::string>& soundsPlayed() const { return soundsPlayed_; }
  /// The name of the track that is playing, or an empty text.
  const std::string& music() const { return music_; }
  double musicVolume() const { return musicVolume_; }
  /// Lets the track that is playing reach the end of its pass: it plays again if it is asked to, which counts as
  /// another time played.
  void finishMusic();
  /// What playing a sound here does: it is opened, checked and decoded to the end, unheard, so that it ends on the same
  /// frame on every machine. Throws `DataError` for what the desktop host tells `failed`.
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
  void stopEffect() override { ++effectTicket_; }
  /// Opens the sound on a later turn, if `ticket` still counts the channel's plays and stops as it does now: it is
  /// decoded through and counted as played, or `failed` is told why not, and then `opened` is run.
  void openLater(Sound sound, int startMs, const std::uint64_t& ticket, Failed failed, std::function<void()> opened);

  std::mt19937_64 generator_;
  std::optional<double> fixedRandom_;
  int screenWidth_;
  int screenHeight_;
  std::optional<Compositor> screen_;

  int soundHold_ = 0;
  /// Count the plays and stops of each channel, so that a sound asked for knows whether it is still wanted.
  std::uint64_t musicTicket_ = 0;
  std::uint64_t effectTicket_ = 0;
  std::vector<std::string> soundsPlayed_;
  std::string music_;
  double musicVolume_ = 1;
  std::function<bool()> musicAgain_;
  std::vector<std::string> linksOpened_;
};

}  // namespace varnel
