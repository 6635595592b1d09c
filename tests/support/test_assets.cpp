/*
 * Makes up the pictures, sounds and maps that a test game loads, all in memory and in plain
 * colours. Small helpers build the binary records, which are then either compressed singly or
 * gathered into packs by name. The finished set is built once and shared by all tests, together
 * with the test tables.
 */
#include "support/test_assets.h"

#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/io/big_endian.h"
#include "platform/io/resource_pack.h"
#include "platform/io/zlib_stream.h"
#include "support/sample_files.h"
#include "support/test_tables.h"

namespace varnel {
namespace {

std::string size(int width, int height) {
  std::string bytes;
  appendU32(bytes, width);
  appendU32(bytes, height);
  return bytes;
}

// Four bytes a pixel with alpha first, row after row from the top.
std::string pixels(int width, int height, Rgb colour) {
  std::string row;
  for (int x = 0; x < width; ++x) appendU32(row, opaque(colour));
  std::string bytes;
  for (int y = 0; y < height; ++y) bytes += row;
  return bytes;
}

// Both sides come first, then the pixels: a face of 120 by 120 takes 8 + 57600 bytes before
// compression.
std::string record(int width, int height, Rgb colour) { return size(width, height) + pixels(width, height, colour); }

// The length of the name goes before it, so such records can be strung together and still be told
// apart.
std::string namedRecord(const std::string& name, int width, int height) {
  std::string bytes;
  appendU32(bytes, name.size());
  return bytes + name + record(width, height, 0xFFCC00);
}

// Names that share one picture; the fill is opaque unless a group gives its own.
struct Exports {
  std::vector<std::string> names;
  int width;
  int height;
  Argb fill = 0xFF997744;
};

std::string picturePack(const std::vector<Exports>& groups) {
  std::map<std::string, std::string> files;
  for (const Exports& group : groups) {
    // Encoded once for the group, then stored under each of its names. A name given twice would
    // keep the later picture.
    const std::string picture = pngFile(group.width, group.height, group.fill);
    for (const std::string& name : group.names) files[name] = picture;
  }
  return makeResourcePack(files);
}

std::string interfacePack() {
  std::vector<std::string> icons{"hert.png", "fan.png", "shield.png", "ring.png", "flag.png", "talk_sign.gif"};
  for (const char* name : {"move", "chara", "stop", "cancel", "attack", "strategy", "burden"}) {
    icons.push_back(fmt::format("menu_icon_{}.png", name));
  }
  // Each character gets a file of its own, so "lv" yields l.png and v.png.
  for (const char glyph : std::string_view("0123456789+-lv")) icons.push_back(fmt::format("{}.png", glyph));
  return picturePack({
      {icons, 20, 20},
      {{"menu_bar01.png", "menu_bar03.png"}, 15, 15},
      {{"menu_bar02.png"}, 800, 5},
      {{"menu_bar04.png", "menu_bar05.png"}, 5, 480},
      {{"transparent.png"}, 48, 48, 0},
      {{"talk.png"}, 560, 180},
      {{"lib", "game", "member", "zk", "cancel", "gameclose", "equipment_menu.png", "luggage_menu.png",
        "system_menu.png", "close2", "read", "save"},
       36,
       36},
      {{"btn_001.png", "tab_menu_on", "tab_menu_over"}, 90, 24},
      {{"logobtnup.png", "logobtnover.png"}, 200, 36},
      {{"menu_select.png"}, 115, 34},
      {{"singledBackground"}, 600, 160},
  });
}

std::string soundPack() {
  std::map<std::string, std::string> files;
  // The numbers are padded to two digits, so 6 becomes Se06.wav.
  for (const int number : {6, 7, 16, 23, 24, 30, 31, 32, 33, 35, 36, 38})
    files[fmt::format("Se{:02}.wav", number)] = wavFile();
  return makeResourcePack(files);
}

GameFiles makeAssets() {
  // Six squares of 48 pixels, one above the other.
  std::string effects = namedRecord("strip", 48, 48 * 6);
  for (const char* name : {"icon", "chaos_sign", "fixed_sign", "poison_sign", "stategy_sign"})
    effects += namedRecord(name, 18, 18);

  // The grid of a map must suit its picture: the battle's 768 by 480 pixels make 16 by 10 cells of
  // 48.
  GameFiles files{
      {"images/img.zip", interfacePack()},
      {"images/sound.zip", soundPack()},
      {"images/stage.zip",
       picturePack(
           {{{"fire0", "fire1"}, 48, 48, 0xFFFF0000}, {{"boatmask0", "boatmask1"}, 48, 48}, {{"skillview"}, 120, 40}})},
      {"images/item.zip", picturePack({{{"goods"}, 50, 50}})},
      {"images/r0.vimg", deflated(record(48, 64 * 20, 0xC08080))},
      {"images/r1.vimg", deflated(record(48, 64 * 20, 0x8080C0))},
      {"images/atk.vimg", deflated(record(48, 48 * 12, 0xC0C080))},
      {"images/mov.vimg", deflated(record(48, 48 * 11, 0x808080))},
      {"images/spc.vimg", deflated(record(48, 48 * 5, 0xC080C0))},
      {"images/face.vimg", deflated(record(120, 120, 0xE0C0A0))},
      {"images/meff.vimg2", deflated(effects)},
      {"images/item.vimg2", deflated(namedRecord("goods", 50, 50))},
      {"maps/field", mapFile(800, 480, openGrid(34, 21))},
      {"maps/battle", mapFile(768, 480, openGrid(16, 10))},
  };
  // Merging skips paths that are already present, so an asset above wins over a table of the same
  // path.
  files.merge(testTables());
  return files;
}

}  // namespace

const GameFiles& testAssets() {
  // Built at the first call and never changed after, so callers that want other files must alter a
  // copy.
  static const GameFiles files = makeAssets();
  return files;
}

std::string mapFile(int width, int height, std::string_view gridText, double pixelShare) {
  std::string content = size(width, height);
  appendRecord(content, gridText);
  const std::string picture = pixels(width, height, 0x408040);
  // A share below 1 cuts the pixels short, and one above 1 adds too many, for maps whose size does
  // not fit their content.
  const auto length = static_cast<std::size_t>(pixelShare * static_cast<double>(picture.size()));
  // Appends whole pictures and then the rest: a share of 2.5 adds two full ones and a half, and a
  // share of 0 adds none.
  for (std::size_t added = 0; added < length; added += picture.size()) content += picture.substr(0, length - added);
  return deflated(content);
}

std::string openGrid(int columns, int rows) {
  // The round brackets matter, as they ask for that many zeros; braces would make a list of two
  // numbers. Three columns and two rows give "0,0,0" twice, with a line break between.
  const std::string row = fmt::format("{}", fmt::join(std::vector(columns, 0), ","));
  return fmt::format("{}", fmt::join(std::vector(rows, row), "\n"));
}

}  // namespace varnel
