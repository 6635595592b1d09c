#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>

#include "fuzz/target.h"
#include "fuzz/word_mutator.h"
#include "platform/io/decoders.h"
#include "platform/io/files.h"

namespace {

/// Every request goes to a closed port of this machine, whatever address a script asks for.
void stayOffTheNetwork() {
  for (const char* name : {"no_proxy", "NO_PROXY"}) unsetenv(name);
  for (const char* name : {"http_proxy", "https_proxy"}) setenv(name, "http://127.0.0.1:1", 1);
}

void writeSeeds(const std::filesystem::path& corpus) {
  int count = 0;
  for (const std::string& seed : varnel::seeds()) varnel::replaceFile(corpus / fmt::format("seed-{}", ++count), seed);
}

std::string_view asText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace

extern "C" {

std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

/// A folder as the last argument is the corpus, and is given the seeds.
int LLVMFuzzerInitialize(int* argc, char*** argv) {
  stayOffTheNetwork();
  // Where the fuzzer sees into the decoders, and a crash in one is a finding.
  varnel::Decoders::decodeHere();
  const char* last = (*argv)[*argc - 1];
  if (std::filesystem::is_directory(last)) writeSeeds(last);
  return 0;
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  varnel::tryInput(asText(data, size));
  return 0;
}

std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed) {
  static const varnel::WordMutator mutator(varnel::seeds());
  const auto changed = mutator.mutate(std::string(asText(data, size)), seed);
  return changed ? changed->copy(reinterpret_cast<char*>(data), room) : LLVMFuzzerMutate(data, size, room);
}
}
