#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/state/host_hooks.h"

namespace varnel {

/// The bytes of a save file: one record for each entry, and nothing else. Throws `DataError` for an entry that is too
/// long for a record.
std::string encodeSave(const std::vector<std::string>& entries);

/// Reads nine records, and then one for each unit that the ninth counts. Throws `DataError`.
SaveFile parseSave(std::string_view bytes);

}  // namespace varnel
