#include <cstdint>
#include <iostream>

#include "app/options.h"
#include "driver.h"

int main(int argc, char** argv) {
  using namespace varnel;

  Options options(
      "varnel-drive",
      "Plays a game without a window, by steps from standard input: frames N, until N NAME=VALUE, move X Y, "
      "down X Y, up X Y, tap X Y, wheel X Y N, random V, var NAME, texts, save N, shot FILE.");
  std::int64_t seed = 1;
  options.parser().add_option("--seed", seed, "Seeds the random numbers")->type_name("N");

  Size size{kStage.width, kStage.height};
  const auto readSize = [&size](const std::string& text) {
    const std::vector<std::string> sides = VString::split(text, "x");
    const auto isSide = [](const std::string& side) {
      return toInteger(side) > 0 && std::to_string(toInteger(side)) == side;
    };
    if (sides.size() != 2 || !isSide(sides[0]) || !isSide(sides[1]) ||
        !BitmapData::isSaneSize(toInteger(sides[0]), toInteger(sides[1]))) {
      throw CLI::ValidationError("--size", text + " is not a size such as 800x480");
    }
    size = {toNumber(sides[0]), toNumber(sides[1])};
  };
  options.parser().add_option_function<std::string>("--size", readSize, "The size of the screen")->type_name("WxH");

  return options.run(argc, argv, [&](const Launch& launch) {
    VirtualHost host(seed, toInteger(size.width), toInteger(size.height));
    host.log.tracing = options.trace();
    Application application(host, launch);
    return Driver(host, application).run(std::cin) ? 0 : 1;
  });
}
