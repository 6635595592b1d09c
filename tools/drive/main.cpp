/*
 * Builds a virtual host of the requested size and seed, starts an application on it, and lets a
 * Driver play the steps from standard input. The callback given to the options yields 0 when the
 * steps went through and 1 when one failed.
 */
#include <cstdint>
#include <iostream>

#include "app/options.h"
#include "driver.h"

namespace varnel {
namespace {

// Writing the number back must give the same text, so 0800 is refused even if it converts to 800.
bool isSide(const std::string& text) { return toInteger(text) > 0 && std::to_string(toInteger(text)) == text; }

/// Empty for a good size.
std::string objectionToSize(const std::string& text) {
  const std::vector<std::string> sides = VString::split(text, "x");
  const bool good = sides.size() == 2 && isSide(sides[0]) && isSide(sides[1]) &&
                    BitmapData::isSaneSize(toInteger(sides[0]), toInteger(sides[1]));
  return good ? "" : text + " is not a size such as 800x480";
}

}  // namespace
}  // namespace varnel

int main(int argc, char** argv) {
  using namespace varnel;

  Options options(
      "varnel-drive",
      "Plays a game without a window, by steps from standard input: frames N, until N NAME=VALUE, move X Y, "
      "down X Y, up X Y, tap X Y, wheel X Y N, random V, var NAME, texts, save N, shot FILE.");
  std::int64_t seed = 1;
  options.parser().add_option("--seed", seed, "Seeds the random numbers")->type_name("N");

  std::string size = "800x480";
  options.parser().add_option("--size", size, "The size of the screen")->type_name("WxH")->check(objectionToSize);

  return options.run(argc, argv, [&](const Launch& launch) {
    // The option's check lets through exactly two sides, so both indexes exist; the default has to
    // keep that form too.
    const std::vector<std::string> sides = VString::split(size, "x");
    VirtualHost host(seed, toInteger(sides[0]), toInteger(sides[1]));
    host.log.tracing = options.trace();
    Application application(host, launch);
    return Driver(host, application).run(std::cin) ? 0 : 1;
  });
}
