#pragma once

#include <optional>
#include <string>
#include <vector>

namespace varnel {

/// Changes an input by whole numbers, words and statements. A game is too slow to play for changes of single bytes to
/// get far alone: nearly all of them end at the parser.
class WordMutator {
 public:
  /// New words and statements are taken from `sources`.
  explicit WordMutator(std::vector<std::string> sources) : sources_(std::move(sources)) {}

  /// Nothing when it is the turn of the changes of single bytes.
  std::optional<std::string> mutate(std::string input, unsigned seed) const;

 private:
  std::vector<std::string> sources_;
};

}  // namespace varnel
