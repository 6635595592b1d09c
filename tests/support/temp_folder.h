#pragma once

#include <filesystem>
#include <string_view>

namespace varnel {

/// A new folder that is removed with all that it holds.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& path() const { return path_; }
  /// Makes the folders on the way.
  void write(const std::filesystem::path& relativePath, std::string_view bytes) const;

 private:
  std::filesystem::path path_;
};

}  // namespace varnel
