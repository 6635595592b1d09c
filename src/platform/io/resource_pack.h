#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/decoding/byte_source.h"
#include "platform/display/bitmap_data.h"
#include "platform/display/decoded_budget.h"

namespace varnel {

/// A WAV, Ogg Vorbis or MP3 file where it lies, in a pack or on disk, and the name that it goes by.
struct Sound {
  std::string name;
  std::shared_ptr<const ByteSource> bytes;
};

/// A loaded resource pack: a ZIP archive of pictures and sounds, addressed by export name.
class ResourcePackRoot {
 public:
  /// An entry of the pack. Its content decides whether it is a picture or a sound. A picture is decoded as the pack
  /// is opened, so that taking one is a copy, which no frame waits for; a sound is opened when it is played.
  class Export {
   public:
    Export(std::string entryName, std::string bytes, DecodedBudget::Share share);

    /// A new bitmap, a copy of the picture. Throws `DataError` when this is no picture, or the picture could not be
    /// decoded.
    BitmapPtr newPicture() const;
    /// The entry's own bytes, which it plays from, with the entry's name. Throws `DataError` for a picture. Whether it
    /// is a sound that the game takes is found when it is played.
    Sound newSound() const;

   private:
    class Bytes;

    std::string name_;
    /// Shared with the sounds that play from it, and counted while any holds it. None for a picture.
    std::shared_ptr<const Bytes> bytes_;
    BitmapPtr picture_;
    /// Why a picture could not be decoded.
    std::string failure_;
  };

  static constexpr std::string_view kExtension = ".zip";

  /// Throws `DataError` for bytes that are no archive, for an entry that inflates to more than the largest picture's
  /// bitmap, and for contents that the `DecodedBudget` has no room for. Each entry holds its share while it lives.
  /// Decodes the pictures, so it is made aside from the loop.
  explicit ResourcePackRoot(std::string_view archive);
  /// The pack in a file, read whole and counted against the budget while it is opened. Throws `DataError` as the
  /// constructor does, and when the budget has no room for the file.
  static std::shared_ptr<const ResourcePackRoot> read(const ByteSource& file);

  /// The entry of exactly that name, else of that name plus one extension. Throws `DataError` when there is none.
  const Export& getClassByName(std::string_view name) const;

 private:
  std::map<std::string, Export, std::less<>> entries_;
};

/// The bytes of a pack of these files, by entry name. The same files always give the same bytes.
std::string makeResourcePack(const std::map<std::string, std::string>& files);

}  // namespace varnel
