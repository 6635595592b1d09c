#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/display/bitmap_data.h"
#include "script/v_script.h"

namespace varnel {

/// The game's pictures. A look-up gives a shared picture that is not to be painted on; one that finds nothing gives
/// null, and is reported the first time.
class Pictures {
 public:
  using List = std::vector<BitmapPtr>;
  using NamedList = std::map<std::string, BitmapPtr, std::less<>>;

  explicit Pictures(const VScript& script) : script_(script) {}

  List charaR0List;
  List charaR1List;
  List charaATKList;
  List charaMOVList;
  List charaSPCList;
  List charaFaceList;
  NamedList meffImg;
  NamedList itemImg;

  /// `list` is one of the sheet lists above.
  BitmapPtr sheet(const List& list, int number);
  /// The same, reported by whoever asks for it.
  static BitmapPtr sheetOrNull(const List& list, int number);
  /// When the list lacks that picture, its file and what it holds: "images/r0.vimg, whose pictures are 0 to 11". The
  /// caller reports it, and the look-ups of that picture stay silent.
  std::optional<std::string> claimLack(const List& list, int number);
  BitmapPtr face(int number);
  /// The face, or a black square of `side` pixels in its place.
  BitmapPtr faceOrBlack(int number, int side);
  /// Here and below, an empty name asks for no picture and is not reported.
  BitmapPtr meff(std::string_view name);
  BitmapPtr item(std::string_view name);

  /// An export of the pack entered under `key`.
  BitmapPtr exported(std::string_view key, std::string_view name);
  BitmapPtr img(std::string_view name) { return exported("img", name); }
  BitmapPtr stage(std::string_view name) { return exported("stage", name); }

 private:
  struct Export {
    /// Scripts may enter another pack under the same key.
    std::weak_ptr<const ResourcePackRoot> pack;
    BitmapPtr picture;
  };

  BitmapPtr named(const NamedList& list, std::string_view file, std::string_view name);
  BitmapPtr missing(std::string_view where, std::string_view what);
  static std::string missingLine(std::string_view where, std::string_view what);
  std::string fileOf(const List& list) const;

  const VScript& script_;
  std::map<std::pair<std::string, std::string>, Export> exports_;
  std::set<std::string> reported_;
};

}  // namespace varnel
