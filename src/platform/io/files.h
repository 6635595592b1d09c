#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/decoding/byte_source.h"
#include "platform/display/decoded_budget.h"

namespace varnel {

/// The bytes of a regular file. Throws `DataError`.
std::string readFile(const std::filesystem::path& path);
/// All the bytes of the file, whose size `share` takes from the budget before they are read. Throws `DataError`, with
/// the budget's refusal of `what` when it has no room.
std::string readCounted(const ByteSource& file, DecodedBudget::Share& share, std::string_view what);
/// A regular file, to be read where it lies, a little at a time. Throws `DataError`, and its reads do too.
std::shared_ptr<const ByteSource> openFile(const std::filesystem::path& path);

/// Makes the missing folders, writes beside the file, flushes to disk and renames, so that the file is at every moment
/// either the old one or the new one. Throws `DataError`.
void replaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace varnel
