#pragma once

#include <exception>
#include <filesystem>
#include <vector>

#include <fmt/format.h>

namespace varnel::art {

/// The whole of a generator's `main`. It hands `generate` the `kCount` folders named on the command line, which `usage`
/// describes, and turns a failure into an error line and an exit status.
template <std::size_t kCount>
int runGenerator(int argc, char** argv, const char* usage, auto generate) {
  if (argc != kCount + 1) {
    fmt::print(stderr, "error: usage: {}\n", usage);
    return 2;
  }
  try {
    generate(std::vector<std::filesystem::path>(argv + 1, argv + argc));
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "error: {}\n", failure.what());
    return 1;
  }
}

}  // namespace varnel::art
