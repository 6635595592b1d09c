#pragma once

#include <memory>
#include <string>

#include "engine/core/disposal.h"
#include "engine/core/v_global.h"
#include "engine/loading/v_base_loader.h"

namespace varnel {

/// Loads a resource pack or a picture, with the events of `VURLLoader`. Owned by a `shared_ptr`, it is kept alive while
/// a load is in flight.
class VLoader : public Disposable<> {
 public:
  explicit VLoader(VGlobal& global) : global_(global) {}

  /// The path of the last load by path.
  std::string url;

  /// A load that is still in flight is given up, here and in `loadBytes`.
  void load(std::string path);
  void loadBytes(std::string bytes);
  /// What is taken from here stays usable after `die`.
  LoadedContent content() const { return content_; }

  void die() override;

 protected:
  /// Gives up the load in flight and forgets the content.
  void reset();
  virtual void complete(const Event& event);
  void ioError(const Event& event);

 private:
  std::shared_ptr<VBaseLoader> newLoader();

  VGlobal& global_;
  // The loop owns the inner loader, whose listeners own this one.
  std::weak_ptr<VBaseLoader> loader_;
  LoadedContent content_;
};

}  // namespace varnel
