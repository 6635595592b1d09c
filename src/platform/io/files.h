#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace varnel {

/// The bytes of a regular file. Throws `DataError`.
std::string readFile(const std::filesystem::path& path);

/// Makes the missing folders, writes beside the file, flushes to disk and renames, so that the file is at every moment
/// either the old one or the new one. Throws `DataError`.
void replaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace varnel
