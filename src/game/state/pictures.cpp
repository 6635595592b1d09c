/*
 * Looks up pictures by number, by name or as exports of a resource pack. A look-up that fails goes
 * through `missing`, which logs a line only if `reported_` does not hold it yet. `claimLack`
 * enters the same line without logging it, which is how it silences later look-ups. Exports are
 * cached together with the pack they came from.
 */
#include "game/state/pictures.h"

#include <iterator>

#include <fmt/format.h>

namespace varnel {
namespace {

BitmapPtr entryOf(const Pictures::List& list, int number) {
  // `std::ssize` is signed, so the comparison with an int holds no surprise.
  return number >= 0 && number < std::ssize(list) ? list[number] : nullptr;
}

}  // namespace

std::string Pictures::missingLine(std::string_view where, std::string_view what) {
  return fmt::format("{}: there is no picture {}", where, what);
}

BitmapPtr Pictures::missing(std::string_view where, std::string_view what) {
  const auto [line, isNew] = reported_.insert(missingLine(where, what));
  if (isNew) script_.global.log.error(*line);
  return nullptr;
}

std::string Pictures::fileOf(const List& list) const {
  // Lists are told apart by address, so `list` must be a member of this object; for a copy `at`
  // would throw.
  const std::map<const List*, std::string_view> files{{&charaR0List, "r0"},   {&charaR1List, "r1"},
                                                      {&charaATKList, "atk"}, {&charaMOVList, "mov"},
                                                      {&charaSPCList, "spc"}, {&charaFaceList, "face"}};
  return fmt::format("images/{}.vimg", files.at(&list));
}

BitmapPtr Pictures::sheet(const List& list, int number) {
  if (BitmapPtr picture = entryOf(list, number)) return picture;
  return missing(fileOf(list), std::to_string(number));
}

BitmapPtr Pictures::sheetOrNull(const List& list, int number) { return entryOf(list, number); }

std::optional<std::string> Pictures::claimLack(const List& list, int number) {
  if (entryOf(list, number)) return std::nullopt;
  reported_.insert(missingLine(fileOf(list), std::to_string(number)));
  // An empty list is handled first, as `size() - 1` would wrap around.
  if (list.empty()) return fileOf(list) + ", which holds no picture";
  return fmt::format("{}, whose pictures are 0 to {}", fileOf(list), list.size() - 1);
}

BitmapPtr Pictures::face(int number) { return sheet(charaFaceList, number); }

BitmapPtr Pictures::faceOrBlack(int number, int side) {
  // `face` has already reported a missing picture, so the black square needs no report of its own.
  const BitmapPtr picture = face(number);
  return picture ? picture : BitmapData::solid(side, side, 0x000000);
}

BitmapPtr Pictures::named(const NamedList& list, std::string_view file, std::string_view name) {
  if (name.empty()) return nullptr;
  const auto found = list.find(name);
  return found == list.end() ? missing(file, name) : found->second;
}

BitmapPtr Pictures::meff(std::string_view name) { return named(meffImg, "images/meff.vimg2", name); }

BitmapPtr Pictures::item(std::string_view name) { return named(itemImg, "images/item.vimg2", name); }

BitmapPtr Pictures::exported(std::string_view key, std::string_view name) {
  if (name.empty()) return nullptr;
  const auto pack = script_.scriptArray.swfList.find(key);
  const std::pair<std::string, std::string> address(key, name);
  // A cached picture counts only while the key still leads to the same pack. `pack` is tested too,
  // because an expired weak pointer locks to null and would equal a missing pack.
  if (const auto known = exports_.find(address); pack && known != exports_.end() && known->second.pack.lock() == pack) {
    return known->second.picture;
  }
  BitmapPtr picture = VGlobal::getBitmapData(pack.get(), name);
  // A failure is not cached, so a pack entered later under this key is searched anew.
  if (!picture) return missing(fmt::format("pack \"{}\"", key), name);
  exports_[address] = {pack, picture};
  return picture;
}

}  // namespace varnel
