#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "platform/io/resource_pack.h"
#include "support/sample_files.h"
#include "support/test_game.h"

namespace varnel {

/// A game whose script shows the way it took: "Call.log(a)" adds "a" to the trail.
class TrailGame : public TestGame {
 public:
  explicit TrailGame(std::string_view statements, TestSetup setup = {})
      : TestGame("Var.set(t,);function log(w);Var.set(t,@t@w);endfunction;" + std::string(statements),
                 std::move(setup)) {}

  std::string trail() { return var("t"); }
  /// Resumes the script from outside, as game code does.
  void resume() { script().analysis(); }
  void ticks(int count) { host().runFor(10.0 * count); }
};

struct TrailCase {
  std::string_view statements;
  std::string_view trail;
};

inline void expectTrails(std::initializer_list<TrailCase> cases, const TestSetup& setup = {}) {
  for (const auto& [statements, trail] : cases) {
    SCOPED_TRACE(statements);
    EXPECT_EQ(TrailGame(statements, setup).trail(), trail);
  }
}

/// Matches the error lines when there is just one, and it holds every piece.
template <class... Pieces>
auto oneErrorWith(const Pieces&... pieces) {
  return testing::ElementsAre(testing::AllOf(testing::StartsWith("error: "), testing::HasSubstr(pieces)...));
}

constexpr Rgb kRed = 0xFF0000;
constexpr Rgb kGreen = 0x00FF00;
constexpr Rgb kBlue = 0x0000FF;
constexpr Rgb kBlack = 0x000000;

/// A black screen, the pictures "red" (40 x 20) and "green" (20 x 20), and the pack "pack" with "blue" (30 x 30).
class PictureGame : public TrailGame {
 public:
  explicit PictureGame(std::string_view statements)
      : TrailGame(
            "Load.img(red,red.png);Load.img(green,green.png);Load.swf(pack,pack.zip);"
            "Layer.drawRect(-,0,0,800,480,0,1);" +
                std::string(statements),
            {.files = {{"red.png", pngFile(40, 20, opaque(kRed))},
                       {"green.png", pngFile(20, 20, opaque(kGreen))},
                       {"pack.zip", makeResourcePack({{"blue.png", pngFile(30, 30, opaque(kBlue))},
                                                      {"cut.png", pngFile(30, 30, opaque(kBlue)).substr(0, 40)}})}}}) {}

  VScriptArray& entered() { return script().scriptArray; }
};

}  // namespace varnel
