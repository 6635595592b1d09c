#include "platform/host/virtual_host.h"

#include <utility>
#include <vector>

#include "platform/io/data_error.h"
#include "platform/io/sound_file.h"

namespace varnel {

VirtualHost::VirtualHost(std::uint64_t seed, int screenWidth, int screenHeight)
    : generator_(seed), screenWidth_(screenWidth), screenHeight_(screenHeight) {
  loop().awaitEachAside();
}

void VirtualHost::runFrames(int count) {
  for (int frame = 0; frame < count && !exited(); ++frame) advanceTo(nextFrame());
}

void VirtualHost::runFor(double ms) { advanceTo(loop().now() + ms); }

// A script that asks again from every reply must still let the frames through.
void VirtualHost::pollRequests() {
  constexpr int kWaitMs = 100;
  constexpr int kMostPolls = 1000;
  for (int polls = 0; polls < kMostPolls && loop().http().busy() && !exited(); ++polls) loop().http().poll(kWaitMs);
}

void VirtualHost::move(Point position) {
  if (!exited()) stage().pointerMove(position);
}

void VirtualHost::down(Point position) {
  if (!exited()) stage().pointerDown(position);
}

void VirtualHost::up(Point position) {
  if (!exited()) stage().pointerUp(position);
}

void VirtualHost::tap(Point position) {
  down(position);
  up(position);
}

void VirtualHost::wheel(Point position, int notches) {
  if (!exited()) stage().wheel(position, notches);
}

const Compositor& VirtualHost::screen() {
  if (!screen_) screen_.emplace(screenWidth_, screenHeight_);
  screen_->draw(stage());
  return *screen_;
}

double VirtualHost::random() { return fixedRandom_ ? *fixedRandom_ : fractionOf(generator_()); }

// Nothing is heard, but every sample is decoded, so that tests and fuzzing reach the decoder as a game does. That needs
// no bound: the kinds taken have no loops or notes to play, so their samples grow only with their bytes. An hour of
// Ogg Vorbis silence in 1.8 MB decodes in 0.4 s, holding only a moment of it at once.
void VirtualHost::decodeThrough(const Sound& sound, int startMs) {
  SoundFile file(sound.bytes);
  file.seek(startMs);
  std::vector<float> samples(std::size_t{1} << 16);
  while (file.read(samples) > 0) {
  }
}

void VirtualHost::openLater(Sound sound, int startMs, const std::uint64_t& ticket, Failed failed,
                            std::function<void()> opened) {
  loop().postAfterFrames(soundHold_, [this, sound = std::move(sound), startMs, &ticket, asked = ticket,
                                      failed = std::move(failed), opened = std::move(opened)] {
    if (ticket != asked) return;
    try {
      decodeThrough(sound, startMs);
    } catch (const DataError& error) {
      failed(error.what());
      return;
    }
    soundsPlayed_.push_back(sound.name);
    opened();
  });
}

void VirtualHost::playEffect(const Sound& effect, Failed failed) {
  openLater(effect, 0, ++effectTicket_, std::move(failed), [] {});
}

// What played falls silent at once, and the new track is heard once it has opened.
void VirtualHost::playMusic(Sound track, int startMs, std::function<bool()> again, Failed failed) {
  stopMusic();
  musicVolume_ = 1;
  std::string name = track.name;
  openLater(std::move(track), startMs, musicTicket_, std::move(failed),
            [this, name = std::move(name), again = std::move(again)]() mutable {
              music_ = std::move(name);
              musicAgain_ = std::move(again);
            });
}

void VirtualHost::stopMusic() {
  ++musicTicket_;
  music_.clear();
  musicAgain_ = nullptr;
}

void VirtualHost::finishMusic() {
  if (music_.empty()) return;
  if (musicAgain_ && musicAgain_()) {
    soundsPlayed_.push_back(music_);
  } else {
    stopMusic();
  }
}

}  // namespace varnel
