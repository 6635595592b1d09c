/*
 * Reads regular files, whole or piece by piece, and replaces them by way of a draft that is
 * renamed. Each descriptor belongs to an `OpenFile`, and a system call wrapped in `checked` turns
 * its failure into a `DataError` with the system's message. `readFile` loads everything at once,
 * up to a fixed size, whereas `openFile` gives a `FileBytes` that keeps the file open and reads on
 * demand.
 */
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
  // `O_CLOEXEC` keeps the descriptor from programs that this one starts. When the opening fails,
  // the constructor throws, so the destructor never sees a descriptor of -1.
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
  // `O_EXCL` refuses a name that is already there, even a link, so the bytes only ever go into a
  // new file.
  const OpenFile file(path, O_WRONLY | O_CREAT | O_EXCL);
  while (!bytes.empty()) bytes.remove_prefix(checked(TEMP_FAILURE_RETRY(write(file, bytes.data(), bytes.size()))));
  // Must come before the rename, or a power loss could leave the final name on contents that never
  // reached the disk.
  checked(fsync(file));
}

/// The size of a regular file, opened for reading. A pipe would keep the opening waiting, so none is opened.
off_t sizeOfFile(const OpenFile& file) {
  struct stat status {};
  checked(fstat(file, &status));
  if (!S_ISREG(status.st_mode)) throw DataError("it is not a file");
  return status.st_size;
}

class FileBytes final : public ByteSource {
 public:
  explicit FileBytes(const std::filesystem::path& path)
      : file_(path, O_RDONLY | O_NONBLOCK), size_(sizeOfFile(file_)) {}

  std::uint64_t size() const override { return size_; }
  std::size_t read(std::uint64_t offset, std::span<char> into) const override {
    std::size_t done = 0;
    while (done < into.size() && offset + done < size_) {
      const ssize_t count = checked(
          TEMP_FAILURE_RETRY(pread(file_, into.data() + done, into.size() - done, static_cast<off_t>(offset + done))));
      // The file has shrunk since its size was taken: the caller gets what was read so far.
      if (count == 0) break;
      done += count;
    }
    return done;
  }

 private:
  OpenFile file_;
  // Taken once, from `file_`, which must therefore be declared before it.
  std::uint64_t size_;
};

}  // namespace

std::shared_ptr<const ByteSource> openFile(const std::filesystem::path& path) {
  return std::make_shared<const FileBytes>(path);
}

std::string readCounted(const ByteSource& file, DecodedBudget::Share& share, std::string_view what) {
  // Claimed before the allocation, so that a refused file costs no memory.
  if (!share.grow(file.size())) throw DataError(DecodedBudget::refusal(what));
  std::string bytes(file.size(), '\0');
  bytes.resize(file.read(0, bytes));
  return bytes;
}

std::string readFile(const std::filesystem::path& path) {
  const OpenFile file(path, O_RDONLY | O_NONBLOCK);
  const off_t size = sizeOfFile(file);
  if (size > kLargestFile) throw DataError("the file is absurdly large");

  std::string bytes(size, '\0');
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t count = checked(TEMP_FAILURE_RETRY(read(file, &bytes[done], bytes.size() - done)));
    // An early end cuts the bytes to those read, which also ends the loop, since `done` then
    // equals the size.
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
  // Held until `folder` is closed on the way out.
  flock(folder, LOCK_EX);
  const std::filesystem::path draft = path.string() + ".new";
  // A draft left by a crash would make `O_EXCL` fail.
  unlink(draft.c_str());
  try {
    writeToDisk(draft, bytes);
    checked(rename(draft.c_str(), path.c_str()));
  } catch (const DataError&) {
    unlink(draft.c_str());
    throw;
  }
  // Flushes the folder's entry, so that the rename itself lasts.
  fsync(folder);
}

}  // namespace varnel
