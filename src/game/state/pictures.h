#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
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

  explicit Pictures(const VScript& script);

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
  /// A face that the list lacks is no fault, and is not reported.
  BitmapPtr face(int number) const;
  /// The face, or a black square in its place.
  BitmapPtr faceOrBlack(int number) const;
  /// Here and below, an empty name asks for no picture and is not reported.
  BitmapPtr meff(std::string_view name);
  BitmapPtr item(std::string_view name);

  /// An export of the pack entered under `key`.
  BitmapPtr exported(std::string_view key, std::string_view name);
  BitmapPtr img(std::string_view name) { return exported("img", name); }
  BitmapPtr stage(std::string_view name) { return exported("stage", name); }
};

}  // namespace varnel
