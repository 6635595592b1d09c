/*
 * Turns a path given by name into a real one below the root, and opens or reads only what passes.
 * `staysInside` judges the text alone, and `resolve` then follows the links and compares again.
 */
#include "platform/io/game_folder.h"

#include <algorithm>
#include <utility>

#include "platform/io/data_error.h"
#include "platform/io/files.h"

namespace varnel {

// "a/../b" becomes "b" and passes; "a/../../b" becomes "../b" and does not. A NUL is refused
// because system calls would stop reading the path there.
bool staysInside(std::string_view path) {
  const std::filesystem::path normal = std::filesystem::path(path).lexically_normal();
  return path.find('\0') == std::string_view::npos && normal.is_relative() &&
         (normal.empty() || *normal.begin() != "..");
}

GameFolder::GameFolder(std::filesystem::path root) {
  std::error_code error;
  root_ = std::filesystem::canonical(root, error);
  if (error) root_ = std::move(root);
}

std::filesystem::path GameFolder::resolve(std::string_view path) const {
  constexpr const char* kOutside = "the path leads outside the game folder";
  if (!staysInside(path)) throw DataError(kOutside);
  std::error_code error;
  std::filesystem::path real =
      std::filesystem::canonical(root_ / std::filesystem::path(path).lexically_normal(), error);
  if (error) throw DataError(error.message());
  // Compared folder by folder, not as text: below "/games/one", "/games/one/x" passes but
  // "/games/one-more/x" does not.
  if (std::ranges::mismatch(root_, real).in1 != root_.end()) throw DataError(kOutside);
  return real;
}

bool GameFolder::contains(std::string_view path) const {
  try {
    std::error_code ignored;
    return std::filesystem::is_regular_file(resolve(path), ignored);
  } catch (const DataError&) {
    return false;
  }
}

std::string GameFolder::read(std::string_view path, DecodedBudget::Share& share) const {
  return readCounted(*open(path), share, "the file");
}

std::shared_ptr<const ByteSource> GameFolder::open(std::string_view path) const { return openFile(resolve(path)); }

// The result is a view into the same bytes, which must outlive it.
std::string_view withoutByteOrderMark(std::string_view bytes) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return bytes.starts_with(kMark) ? bytes.substr(kMark.size()) : bytes;
}

}  // namespace varnel
