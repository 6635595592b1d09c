/*
 * Tries the input as a picture list, both raw and deflated, against the two readers, and lays
 * whatever they accept over the game's images. A file may pass both readers and then replaces the
 * plain and the named lists together. Three scenes are played with each accepted file, and a file
 * that both refuse costs no game.
 */
#include "fuzz/fuzz_game.h"
#include "fuzz/target.h"
#include "game/state/picture_lists.h"
#include "platform/io/big_endian.h"
#include "platform/io/data_error.h"
#include "platform/io/zlib_stream.h"

namespace varnel {
namespace {

// A side of 0 gives a header without pixels, as in picture(0, 7).
std::string picture(int width, int height) {
  std::string bytes;
  appendU32(bytes, width);
  appendU32(bytes, height);
  return bytes.append(sizeof(Argb) * width * height, '\x80');
}

// The name's length goes first, since nothing else marks where the name ends and the picture
// begins.
std::string namedPicture(const std::string& name, int width, int height) {
  std::string bytes;
  appendU32(bytes, name.size());
  return bytes + name + picture(width, height);
}

template <class Read>
bool accepts(Read read, std::string_view file) {
  try {
    read(file);
    return true;
  } catch (const DataError&) {
    return false;
  }
}

}  // namespace

std::vector<std::string> seeds() {
  return {picture(1, 1), picture(0, 7) + picture(3, 0), picture(2, 24) + picture(1, 2), deflated(picture(4, 4)),
          namedPicture("strip", 1, 6) + namedPicture("icon", 0, 0) + namedPicture("goods", 2, 1)};
}

void tryInput(std::string_view input) {
  for (const std::string& file : {std::string(input), deflated(input)}) {
    GameFiles files;
    if (accepts(readPictureList, file)) {
      for (const std::string list : {"r0", "r1", "atk", "mov", "spc", "face"}) files["images/" + list + ".vimg"] = file;
    }
    if (accepts(readNamedPictureList, file)) files["images/meff.vimg2"] = files["images/item.vimg2"] = file;
    if (files.empty()) continue;
    for (const char* scene : {"field", "battle", "duel"}) FuzzGame(input, seedScript(scene), files).play(15);
  }
}

}  // namespace varnel
