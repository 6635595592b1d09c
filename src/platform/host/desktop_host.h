#pragma once

#include <memory>
#include <random>
#include <string>

#include "platform/host/host.h"

namespace varnel {

class DesktopWindow;
class DeviceAudio;

/// A real window, the real clock and real sound.
class DesktopHost : public Host {
 public:
  /// Throws `DataError` when there is no display.
  explicit DesktopHost(bool fullscreen);
  ~DesktopHost() override;

  /// Runs until the window is closed or the game exits, asleep whenever nothing is due.
  void run();

  Audio& audio() override;
  double random() override { return fractionOf(generator_()); }

 private:
  void showInBrowser(const std::string& address) override;
  void pollRequests() override { loop().http().poll(); }

  std::unique_ptr<DesktopWindow> window_;
  std::unique_ptr<DeviceAudio> audio_;
  std::mt19937_64 generator_{std::random_device()()};
};

}  // namespace varnel
