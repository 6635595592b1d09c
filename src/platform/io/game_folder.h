#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/decoding/byte_source.h"
#include "platform/display/decoded_budget.h"

namespace varnel {

/// Whether a relative path stays inside the folder that it starts from.
bool staysInside(std::string_view path);

/// The folder that a game is played from. Nothing outside it can be read through it.
class GameFolder {
 public:
  explicit GameFolder(std::filesystem::path root);

  bool contains(std::string_view path) const;
  /// The bytes of a file, whose size `share` takes from the budget before they are read. Throws `DataError`, also for
  /// a path that is absolute or climbs out, and when the budget has no room for them.
  std::string read(std::string_view path, DecodedBudget::Share& share) const;
  /// The file, to be read where it lies as it is wanted. Throws `DataError` as `read` does, but for the budget.
  std::shared_ptr<const ByteSource> open(std::string_view path) const;

 private:
  /// Throws `DataError` unless the path, links followed, lies inside the folder.
  std::filesystem::path resolve(std::string_view path) const;

  std::filesystem::path root_;
};

/// The text of a file's bytes: without a byte-order mark in front, which editors may write and which would otherwise
/// stick to the first word of the text.
std::string_view withoutByteOrderMark(std::string_view bytes);

}  // namespace varnel
