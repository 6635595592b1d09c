/*
 * Writes save files through the hooks on the script layer and reads them back from a temporary
 * storage folder. The cases cover the bytes on disk, the way entries become a SaveFile, damaged
 * files, failed writes and folders that lead outside. The fixture's game collects the error lines,
 * and taking them empties the list, so a test that expects exactly one line must first take those
 * of earlier steps.
 */
#include <sys/resource.h>

#include <csignal>

#include <gmock/gmock.h>

#include "game/state/host_hooks.h"
#include "platform/io/files.h"
#include "support/temp_folder.h"
#include "support/test_game.h"

namespace varnel {
namespace {

using Entries = std::vector<std::string>;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::size_t kVariablesEntry = 7;
constexpr std::size_t kMapEntry = 8;

// The nine fixed entries stand in the order that reading expects, and the units follow them.
// `charaLength` says how many units to read and need not match the number in `units`, which lets a
// test ask for too few or too many.
Entries entriesWith(const std::string& charaLength, const Entries& units = {}) {
  Entries entries{"S",
                  "ford",
                  "营",
                  "<data><peo1/></data>",
                  "<data><list id='2'/></data>",
                  "<data><list num='3'/></data>",
                  "120.9",
                  "<data><varlable name='a'> &lt;&amp; </varlable></data>",
                  "<data><saveName>渡口</saveName><charaLength>" + charaLength + "</charaLength></data>"};
  entries.insert(entries.end(), units.begin(), units.end());
  return entries;
}

/// While it lives, the disk is full after so many bytes of a file.
class FullDisk {
 public:
  // The signal is ignored before the limit drops. By default SIGXFSZ ends the process, whereas
  // ignored it lets the write fail with an error that the code under test can handle.
  explicit FullDisk(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &limit_);
    // Only the soft limit is lowered. An unprivileged process could not raise the hard one again,
    // and the destructor has to.
    const rlimit full{bytes, limit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &limit_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  void (*handler_)(int);
  rlimit limit_{};
};

class SaveFiles : public testing::Test {
 protected:
  std::optional<std::string> save(const Entries& entries, const std::string& folder = "") {
    return hooks.saveGame(entries, "save1.svf", folder, "name");
  }
  std::optional<SaveFile> read(const std::string& folder = "") { return hooks.readGame("save1.svf", folder); }
  // Counts through all subfolders, so that a partial or temporary file left anywhere shows up.
  std::ptrdiff_t filesInStorage() const {
    return std::ranges::count_if(std::filesystem::recursive_directory_iterator(storage.path()),
                                 [](const auto& entry) { return entry.is_regular_file(); });
  }

  // Declared before the game, which takes its path, and therefore destroyed after it.
  TempFolder storage;
  TestGame game{"", {.storage = storage.path()}};
  HostHooks& hooks = dynamic_cast<HostHooks&>(*game.script().scriptLayer);
  const std::filesystem::path slot = storage.path() / "varnel/WenDrath/save1.svf";
};

TEST_F(SaveFiles, AreRecordsAndNothingElse) {
  EXPECT_EQ(save({"R", "", "营", std::string(300, 'x')}), "name");
  // Each entry is a two-byte length, high byte first, and then its bytes: the Chinese character
  // takes 3 in UTF-8, and 300 is 0x012C. The explicit 12 is needed because the literal contains
  // zero bytes.
  EXPECT_EQ(readFile(slot), std::string("\0\1R\0\0\0\3营\1\x2C", 12) + std::string(300, 'x'));
}

TEST_F(SaveFiles, ReadBackWithTheirUnits) {
  // The third unit is beyond the length of 2 and must be dropped on reading.
  save(entriesWith("2", {"<charas>a</charas>", "<charas>b</charas>", "surplus"}), "my/game");
  EXPECT_FALSE(read());
  const SaveFile file = read("my/game").value();
  EXPECT_THAT((Entries{file.mode, file.scriptFile, file.label, file.saveName}), ElementsAre("S", "ford", "营", "渡口"));
  EXPECT_TRUE(file.party.find("peo1"));
  EXPECT_EQ(file.items["list"].attribute("id"), "2");
  EXPECT_EQ(file.props["list"].attribute("num"), "3");
  EXPECT_EQ(file.money, 120);
  EXPECT_EQ(file.variables["varlable"].text, "<&");
  EXPECT_EQ(file.map.children.back(), XmlElement::parse("<charalist><charas>a</charas><charas>b</charas></charalist>"));

  // A length that is zero, negative or empty still gives a unit list, with nothing in it.
  for (const char* none : {"0", "-2147483648", ""}) {
    save(entriesWith(none));
    EXPECT_EQ(read().value().map.children.back(), XmlElement{"charalist"});
  }
}

TEST_F(SaveFiles, ADamagedOneReadsAsNothing) {
  for (const std::size_t entry : {kVariablesEntry, kMapEntry}) {
    Entries entries = entriesWith("0");
    entries[entry] = "<data>";
    save(entries);
    EXPECT_FALSE(read());
  }
  // Promises far more units than the one that follows, which must fail rather than read past the
  // end.
  save(entriesWith("2147483647", {"<charas/>"}));
  EXPECT_FALSE(read());

  save(entriesWith("1", {"<charas/>"}));
  const std::string whole = readFile(slot);
  for (std::size_t length = 0; length < whole.size(); length += 7) {
    storage.write(slot, whole.substr(0, length));
    EXPECT_FALSE(read()) << length;
  }
}

TEST_F(SaveFiles, AFailedSaveLeavesTheOldOneWhole) {
  save(entriesWith("0"));
  const std::string old = readFile(slot);

  // One byte more than a two-byte length can express, so the entry cannot be written at all.
  EXPECT_FALSE(save(entriesWith("1", {std::string(65536, 'x')})));
  EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("save1.svf")));
  {
    const FullDisk disk(1000);
    // This entry just fits its length field, so here it is the write that fails, once the file
    // passes 1,000 bytes.
    EXPECT_FALSE(save(entriesWith("1", {std::string(65535, 'x')})));
  }
  EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("save1.svf")));

  EXPECT_EQ(readFile(slot), old);
  EXPECT_TRUE(read());
  EXPECT_EQ(filesInStorage(), 1);
}

TEST_F(SaveFiles, AFolderThatLeadsOutsideIsRefused) {
  save(entriesWith("0"));
  storage.write("out/save1.svf", readFile(slot));
  // The absolute path names a folder that does hold a readable save, so a missing file cannot
  // explain that refusal. The last name has a zero byte inside, and a C string call would see only
  // ".." in it.
  for (const std::string& folder : {std::string("../out"), std::string("a/../../out"), std::string(".."),
                                    (storage.path() / "out").string(), std::string("..\0a", 4)}) {
    EXPECT_FALSE(read(folder)) << folder;
    game.takeErrors();
    EXPECT_FALSE(save({"R"}, folder)) << folder;
    EXPECT_THAT(game.takeErrors(), testing::SizeIs(1));
  }
  EXPECT_EQ(filesInStorage(), 2);
  EXPECT_EQ(readFile(storage.path() / "out/save1.svf"), readFile(slot));
}

TEST_F(SaveFiles, WithoutANameAreLabelledWithTheDate) {
  EXPECT_THAT(hooks.saveGame({"R"}, "save2.svf", "", "").value(), testing::MatchesRegex("[0-9]+年.+日 [0-9:]+"));
  // `tm_mon` counts from 0 and `tm_year` from 1900, so 0 and 124 give January 2024. The parts are
  // not padded with zeros.
  EXPECT_EQ(dateText({.tm_sec = 7, .tm_min = 5, .tm_hour = 9, .tm_mday = 3, .tm_mon = 0, .tm_year = 124}),
            "2024年1月3日 9:5:7");
}

}  // namespace
}  // namespace varnel
