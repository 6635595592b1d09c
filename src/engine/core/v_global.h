#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/v_manager.h"
#include "platform/host/host.h"
#include "platform/io/game_folder.h"
#include "platform/io/resource_pack.h"

namespace varnel {

struct ButtonModel;
class VButton;
class VNet;
class VSprite;

/// What the whole engine shares. It lives exactly as long as the application.
class VGlobal {
 public:
  VGlobal(Host& gameHost, GameFolder gameFolder);
  ~VGlobal();

  Host& host;
  Stage& stage;
  const Log& log;
  const GameFolder folder;
  VManager manager;
  /// The mark at which the next script file starts, while a saved game is being restored.
  std::string isreading;

  /// The one request object.
  VNet& url();

  /// A new bitmap, or null when the pack or the picture is missing.
  static BitmapPtr getBitmapData(const ResourcePackRoot* pack, std::string_view name);
  static std::optional<Sound> getClass(const ResourcePackRoot* pack, std::string_view name);
  /// The lists of "[a,b][c]". Text outside the brackets is skipped.
  static std::vector<std::vector<std::string>> getArray(std::string_view text);

  /// Bold text painted with a picture.
  static std::shared_ptr<VSprite> getColorText(BitmapPtr paint, std::string_view text, int size, Rgb glow = 0x00FF00);
  /// A button that needs no pictures, or null when `kind` is no `ButtonModel::Kind`.
  static std::shared_ptr<VButton> getModelButton(int kind, const ButtonModel& model);

 private:
  const std::unique_ptr<VNet> url_;
};

}  // namespace varnel
