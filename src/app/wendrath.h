#pragma once

#include <filesystem>

#include "engine/display/v_sprite.h"
#include "game/state/host_hooks.h"
#include "platform/host/host.h"

namespace varnel {

/// The document object: the layer that holds all that a game shows, and the game's way to its save files and out.
class Wendrath : public VSprite, public HostHooks {
 public:
  Wendrath(Host& host, const std::filesystem::path& storage) : host_(host), saves_(storage / "varnel") {}

  void gameClose() override { host_.exit(); }
  std::optional<std::string> saveGame(const std::vector<std::string>& entries, const std::string& fileName,
                                      const std::string& folder, const std::string& saveName) override;
  std::optional<SaveFile> readGame(const std::string& fileName, const std::string& folder) override;

 private:
  /// Throws `DataError` for a folder that leads outside that of the saves.
  std::filesystem::path savePath(const std::string& fileName, const std::string& folder) const;

  Host& host_;
  const std::filesystem::path saves_;
};

}  // namespace varnel
