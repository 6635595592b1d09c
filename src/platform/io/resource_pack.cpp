#include "platform/io/resource_pack.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include <fmt/format.h>
#include <zip.h>

#include "platform/decoding/picture_decoder.h"
#include "platform/display/bitmap_data.h"
#include "platform/display/decoded_budget.h"
#include "platform/io/data_error.h"
#include "platform/io/decoder_process.h"
#include "platform/io/files.h"
#include "platform/io/picture_file.h"

namespace varnel {
namespace {

/// The bitmap of the largest picture that a game may show.
constexpr std::size_t kLargestEntry = BitmapData::kLargestBytes;
/// Any fixed moment will do; ZIP archives know none before 1980.
constexpr time_t kEntryTime = 946'728'000;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Source sourceOf(std::string_view bytes) {
  return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

Archive openArchive(const Source& source, int flags) {
  Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
  if (!archive) throw DataError("it is not a ZIP archive");
  zip_source_keep(source.get());  // The archive has taken a share of it.
  return archive;
}

/// Reads to the end, whatever size is declared, with room for `expected` bytes made at once. `read` gives a negative
/// count for a failure.
template <class Read>
std::string readAll(std::size_t limit, Read read, std::size_t expected = 0) {
  std::string bytes;
  bytes.reserve(expected);
  std::array<char, 1 << 16> chunk;
  while (const zip_int64_t count = read(chunk.data(), chunk.size())) {
    if (count < 0) throw DataError("the archive is damaged");
    if (bytes.size() + count > limit) throw DataError("it inflates to an absurd size");
    bytes.append(chunk.data(), count);
  }
  bytes.shrink_to_fit();
  return bytes;
}

/// The declared size is taken from the budget before anything is read; the entry cannot inflate to more, and the bytes
/// are not grown past it on the way.
std::string readEntry(zip_t* archive, const zip_stat_t& entry, DecodedBudget::Share& share) {
  if (entry.size > kLargestEntry) {
    throw DataError(fmt::format("its entry {} inflates to more than {} MiB", entry.name, kLargestEntry >> 20));
  }
  if (!share.grow(entry.size)) {
    throw DataError(DecodedBudget::refusal(fmt::format("its entry {}", entry.name)));
  }
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
  if (!file) throw DataError(fmt::format("its entry {} cannot be read", entry.name));
  return readAll(
      entry.size, [&](char* chunk, std::size_t size) { return zip_fread(file.get(), chunk, size); }, entry.size);
}

/// A game that is ending decodes nothing more: a pack ends at the entry it has come to, rather than read the rest and
/// fail to decode each picture. Should its decoders be halted while it decodes one, that one fails at once.
void stopIfHalted() {
  const DecoderProcess* pictures = Decoders::ofProcess().decoderOf(DecoderRole::Pictures);
  if (pictures) pictures->checkGoingOn();
}

/// A copy with its own share of the budget, which a plain clone would not take.
BitmapPtr decodedCopy(const BitmapData& picture) {
  BitmapPtr copy = newDecodedBitmap(picture.width(), picture.height());
  std::ranges::copy(picture.pixels(), copy->pixels().begin());
  copy->touch();
  return copy;
}

}  // namespace

class ResourcePackRoot::Export::Bytes final : public ByteSource {
 public:
  Bytes(std::string bytes, DecodedBudget::Share share) : bytes_(std::move(bytes)), share_(std::move(share)) {}

  std::string_view view() const { return bytes_; }
  std::uint64_t size() const override { return bytes_.size(); }
  std::size_t read(std::uint64_t offset, std::span<char> into) const override {
    return MemoryBytes(bytes_).read(offset, into);
  }
  std::optional<std::string_view> held() const override { return bytes_; }

 private:
  std::string bytes_;
  DecodedBudget::Share share_;
};

ResourcePackRoot::Export::Export(std::string entryName, std::string bytes, DecodedBudget::Share share)
    : name_(std::move(entryName)) {
  if (!hasPictureSignature(bytes)) {
    bytes_ = std::make_shared<const Bytes>(std::move(bytes), std::move(share));
    return;
  }
  try {
    picture_ = decodePicture(bytes);
  } catch (const DataError& error) {
    failure_ = error.what();
  }
}

BitmapPtr ResourcePackRoot::Export::newPicture() const {
  if (picture_) return decodedCopy(*picture_);
  throw DataError(bytes_ ? "it is not a PNG, JPEG or GIF picture" : failure_);
}

Sound ResourcePackRoot::Export::newSound() const {
  // What is a picture, or nothing at all, is surely none; the decoder judges the rest as the sound is played.
  if (!bytes_ || bytes_->size() == 0) throw DataError("it is not a WAV, Ogg Vorbis or MP3 sound");
  return {name_, bytes_};
}

std::shared_ptr<const ResourcePackRoot> ResourcePackRoot::read(const ByteSource& file) {
  DecodedBudget::Share whileOpened;
  return std::make_shared<const ResourcePackRoot>(readCounted(file, whileOpened, "the pack"));
}

ResourcePackRoot::ResourcePackRoot(std::string_view archive) {
  if (archive.empty()) throw DataError("the file is empty");
  const Source source = sourceOf(archive);
  const Archive zip = openArchive(source, ZIP_RDONLY);

  for (zip_int64_t index = 0; index < zip_get_num_entries(zip.get(), 0); ++index) {
    stopIfHalted();
    zip_stat_t entry;
    if (zip_stat_index(zip.get(), index, 0, &entry) < 0) throw DataError("the archive is damaged");
    DecodedBudget::Share share;
    std::string bytes = readEntry(zip.get(), entry, share);
    entries_.try_emplace(entry.name, entry.name, std::move(bytes), std::move(share));
  }
}

const ResourcePackRoot::Export& ResourcePackRoot::getClassByName(std::string_view name) const {
  if (const auto exact = entries_.find(name); exact != entries_.end()) return exact->second;
  const std::string stem = std::string(name) + '.';
  for (auto entry = entries_.lower_bound(stem); entry != entries_.end() && entry->first.starts_with(stem); ++entry) {
    if (entry->first.find_first_of("./", stem.size()) == std::string::npos) return entry->second;
  }
  throw DataError("the pack has no such export");
}

std::string makeResourcePack(const std::map<std::string, std::string>& files) {
  // The library writes nothing at all for an archive without entries.
  if (files.empty()) return std::string("PK\5\6").append(18, '\0');

  const Source target = sourceOf({});
  Archive archive = openArchive(target, ZIP_TRUNCATE);
  for (const auto& [name, bytes] : files) {
    Source content = sourceOf(bytes);
    const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), content.get(), ZIP_FL_ENC_UTF_8);
    if (index < 0) throw DataError(fmt::format("{} cannot be packed: {}", name, zip_strerror(archive.get())));
    zip_source_keep(content.get());
    zip_file_set_mtime(archive.get(), index, kEntryTime, 0);
  }
  if (zip_close(archive.get()) < 0) throw DataError(zip_strerror(archive.get()));
  static_cast<void>(archive.release());  // Closing has freed it.

  zip_source_open(target.get());
  return readAll(DecodedBudget::kLimit,
                 [&](char* chunk, std::size_t size) { return zip_source_read(target.get(), chunk, size); });
}

}  // namespace varnel
