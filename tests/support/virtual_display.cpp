#include "support/virtual_display.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/io/big_endian.h"
#include "platform/io/files.h"

namespace varnel {

bool eventually(const std::function<bool()>& done) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

// The server picks a free display number, and writes it out once it is ready.
VirtualDisplay::VirtualDisplay()
    : server_({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1600x960x24", "-fbdir", folder_.path()}) {
  if (!eventually([&] { return server_.output().ends_with('\n'); })) throw std::runtime_error(server_.errors());
  name_ = ":" + std::to_string(std::stoi(server_.output()));
}

Process VirtualDisplay::start(Process::Command command) const {
  command.insert(command.begin(), {"--unset=WAYLAND_DISPLAY", "--unset=SDL_VIDEODRIVER", "DISPLAY=" + name_});
  return Process(command);
}

void VirtualDisplay::xdotool(Process::Command arguments) const {
  arguments.insert(arguments.begin(), "xdotool");
  Process tool = start(arguments);
  if (tool.status() != 0) throw std::runtime_error("xdotool failed: " + tool.errors());
}

// The screen is kept as an XWD file: a header of big-endian words, a colour table, and rows of blue, green, red, spare.
Rgb VirtualDisplay::pixel(int x, int y) const {
  constexpr std::size_t kHeaderSizeAt = 0;
  constexpr std::size_t kRowSizeAt = 48;
  constexpr std::size_t kColourCountAt = 76;
  constexpr std::size_t kColourSize = 12;

  const std::string file = readFile(folder_.path() / "Xvfb_screen0");
  const auto from = [&](std::size_t place) { return ByteReader(std::string_view(file).substr(place)); };
  const std::size_t rows = from(kHeaderSizeAt).readU32() + from(kColourCountAt).readU32() * kColourSize;
  ByteReader channels = from(rows + y * from(kRowSizeAt).readU32() + x * sizeof(Rgb));
  Rgb colour = 0;
  for (const int shift : {0, 8, 16}) colour |= channels.readU8() << shift;
  return colour;
}

}  // namespace varnel
