#include "platform/io/files.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/io/data_error.h"

namespace varnel {
namespace {

constexpr off_t kLargestFile = 1L << 30;

/// Passes on the result of a system call, unless it is a failure.
template <class Result>
Result checked(Result result) {
  if (result < 0) throw DataError(std::generic_category().message(errno));
  return result;
}

class OpenFile {
 public:
  OpenFile(const std::filesystem::path& path, int flags)
      : descriptor_(checked(open(path.c_str(), flags | O_CLOEXEC, 0666))) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { close(descriptor_); }

  operator int() const { return descriptor_; }

 private:
  int descriptor_;
};

void writeToDisk(const std::filesystem::path& path, std::string_view bytes) {
  const OpenFile file(path, O_WRONLY | O_CREAT | O_EXCL);
  while (!bytes.empty()) bytes.remove_prefix(checked(TEMP_FAILURE_RETRY(write(file, bytes.data(), bytes.size()))));
  checked(fsync(file));
}

}  // namespace

std::string readFile(const std::filesystem::path& path) {
  // A pipe would keep the opening waiting.
  const OpenFile file(path, O_RDONLY | O_NONBLOCK);
  struct stat status {};
  checked(fstat(file, &status));
  if (!S_ISREG(status.st_mode)) throw DataError("it is not a file");
  if (status.st_size > kLargestFile) throw DataError("the file is absurdly large");

  std::string bytes(status.st_size, '\0');
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t count = checked(TEMP_FAILURE_RETRY(read(file, &bytes[done], bytes.size() - done)));
    if (count == 0) bytes.resize(done);
    done += count;
  }
  return bytes;
}

void replaceFile(const std::filesystem::path& path, std::string_view bytes) {
  const std::filesystem::path folderPath = path.has_parent_path() ? path.parent_path() : ".";
  std::error_code error;
  std::filesystem::create_directories(folderPath, error);
  if (error) throw DataError(error.message());

  // The draft always has the same name, so that crashes leave no litter; the lock keeps two programs off one draft.
  const OpenFile folder(folderPath, O_RDONLY | O_DIRECTORY);
  flock(folder, LOCK_EX);
  const std::filesystem::path draft = path.string() + ".new";
  unlink(draft.c_str());
  try {
    writeToDisk(draft, bytes);
    checked(rename(draft.c_str(), path.c_str()));
  } catch (const DataError&) {
    unlink(draft.c_str());
    throw;
  }
  fsync(folder);
}

}  // namespace varnel
