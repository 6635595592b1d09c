/*
 * Makes a uniquely named folder for a test and deletes it with its contents afterwards.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace varnel {

TempFolder::TempFolder() {
  std::string name = std::filesystem::temp_directory_path() / "varnel-XXXXXX";
  // Replaces the X letters in place, so path_ can be set only afterwards.
  if (!mkdtemp(name.data())) throw std::runtime_error("no temporary folder");
  path_ = name;
}

TempFolder::~TempFolder() {
  // Takes any failure, since a destructor must not throw.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempFolder::write(const std::filesystem::path& relativePath, std::string_view bytes) const {
  std::filesystem::create_directories((path_ / relativePath).parent_path());
  std::ofstream(path_ / relativePath, std::ios::binary) << bytes;
}

}  // namespace varnel
