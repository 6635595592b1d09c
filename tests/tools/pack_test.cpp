#include <filesystem>
#include <string>

#include "platform/io/files.h"
#include "platform/io/resource_pack.h"
#include "platform/io/zlib_stream.h"
#include "support/sample_files.h"
#include "tools/outcomes.h"

namespace varnel {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

class Pack : public testing::Test {
 protected:
  Process pack(Process::Command arguments) const {
    arguments.insert(arguments.begin(), {"--chdir", folder.path(), VARNEL_PROGRAMS "/varnel-pack"});
    return Process(arguments);
  }

  /// The bytes of the file "out" that the command makes.
  std::string packed(const Process::Command& arguments) const {
    outputOf(pack(arguments));
    return readFile(folder.path() / "out");
  }

  TempFolder folder;
};

TEST_F(Pack, AListIsInNumericOrderAndKeepsEveryColourExactly) {
  folder.write("in/10.png", pngFile(1, 1, 0x01C04021));
  folder.write("in/2.png", pngFile(2, 1, 0xFF112233));
  EXPECT_EQ(Inflated(packed({"list", "in", "out"})).bytes(),
            "\0\0\0\2\0\0\0\1\xFF\x11\x22\x33\xFF\x11\x22\x33"
            "\0\0\0\1\0\0\0\1\x01\xC0\x40\x21"s);
}

TEST_F(Pack, ANameIsTheFileNameLessOneExtension) {
  folder.write("in/1-1.x.png", pngFile(1, 1, 0x80112233));
  EXPECT_EQ(Inflated(packed({"named", "in", "out"})).bytes(),
            "\0\0\0\5"
            "1-1.x\0\0\0\1\0\0\0\1\x80\x11\x22\x33"s);
}

TEST_F(Pack, AMapsGridLosesItsCarriageReturnsAndLastLineFeed) {
  folder.write("map.png", pngFile(1, 1, 0xFF112233));
  folder.write("grid", "0,1\r\n2,3\r\n");
  EXPECT_EQ(Inflated(packed({"map", "map.png", "grid", "out"})).bytes(),
            "\0\0\0\1\0\0\0\1\0\7"
            "0,1\n2,3\xFF\x11\x22\x33"s);
}

TEST_F(Pack, AResourcePackHoldsTheFilesAsTheyAre) {
  folder.write("in/lib.png", pngFile(5, 1, 0));
  folder.write("in/Se06.wav", wavFile());
  const ResourcePackRoot root(packed({"pack", "in", "out"}));
  EXPECT_EQ(root.getClassByName("lib").newPicture()->width(), 5);
  EXPECT_EQ(root.getClassByName("Se06").newSound().bytes, wavFile());
}

TEST_F(Pack, AFailureNamesItsCauseAndLeavesTheOldOutput) {
  folder.write("out", "old");
  folder.write("good/0.png", pngFile(1, 1, 0));
  folder.write("bad/0.png", pngFile(9, 9, 0).substr(0, 45));
  folder.write("long.grid", std::string(70'000, '0'));
  for (const auto& [arguments, cause] :
       {std::pair<Process::Command, std::string>{{"list", "nowhere", "out"}, "nowhere"},
        {{"named", "bad", "out"}, "0.png"},
        {{"map", "good/0.png", "no.grid", "out"}, "no.grid"},
        {{"map", "good/0.png", "long.grid", "out"}, "long.grid"},
        {{"pack", "good", "out/below"}, "out/below"}}) {
    EXPECT_THAT(errorOf(pack(arguments)), HasSubstr(cause));
  }
  for (const Process::Command& arguments : {Process::Command{}, {"list", "good"}, {"squash", "good", "out"}}) {
    errorOf(pack(arguments));
  }
  EXPECT_EQ(readFile(folder.path() / "out"), "old");
}

}  // namespace
}  // namespace varnel
