/*
 * Drives a game by written steps, one to a line: run() reads a line, perform() takes its words
 * through Arguments and passes them to the host. A DataError from any of them is logged with the
 * step's number and ends the run. Results asked for by "var" and "texts" go to standard output.
 */
#include "driver.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>

#include <fmt/format.h>

#include "game/saves/script_halvek_save.h"
#include "platform/io/data_error.h"

namespace varnel {
namespace {

constexpr int kSlotCount = 5;
// Its negative fits an int as well, which the "wheel" step relies on.
constexpr int kAnyCount = std::numeric_limits<int>::max();

// The flush comes before the test, since a write that fails only when the stream is destroyed
// would go unnoticed.
void writeFile(const std::string& path, std::string_view bytes) {
  if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush)) throw DataError("the file cannot be written");
}

}  // namespace

/// The words of a step. Whatever is missing, malformed or left over throws `DataError`.
class Driver::Arguments {
 public:
  // Keeps a view, so the line must outlive this object. It must come trimmed: a leading blank
  // would make the first word empty.
  explicit Arguments(std::string_view line) : rest_(line) {}

  std::string word() { return take(rest_.find_first_of(" \t")); }
  /// All that is left, blanks included.
  std::string text() { return take(rest_.size()); }

  // Infinities are refused along with words that are no number.
  double number() {
    const std::string written = word();
    if (!std::isfinite(toNumber(written))) throw DataError(written + " is not a number");
    return toNumber(written);
  }

  // The range is checked before the cast, which is undefined for a double that an int cannot hold.
  // With 1 to 5, "3" passes, while "6" and "2.5" throw.
  int integer(int least, int most) {
    const double value = number();
    if (value < least || value > most || value != std::trunc(value)) {
      throw DataError(fmt::format("{} is not a whole number from {} to {}", value, least, most));
    }
    return static_cast<int>(value);
  }

  // Braces fix the order of evaluation, so x is read before y; the arguments of a plain call have
  // no such order.
  Point point() { return {number(), number()}; }

  /// Passes on what has been read, if nothing follows it.
  template <class T>
  T last(T value) const {
    if (!rest_.empty()) throw DataError("the step has too many arguments");
    return value;
  }

 private:
  std::string take(std::size_t length) {
    if (rest_.empty()) throw DataError("the step lacks an argument");
    const std::string_view taken = rest_.substr(0, length);
    // Trimming here lets the next word start at once, and makes an empty rest mean that nothing is
    // left.
    rest_ = VString::trim(rest_.substr(taken.size()));
    return std::string(taken);
  }

  std::string_view rest_;
};

// True when the steps run out or the game exits, false at the first step that fails. Blank lines
// are skipped but still counted, so the number in an error is that of the line.
bool Driver::run(std::istream& steps) {
  int lineNumber = 0;
  for (std::string line; !host_.exited() && std::getline(steps, line);) {
    ++lineNumber;
    const std::string_view step = VString::trim(line);
    if (step.empty()) continue;
    try {
      Arguments arguments(step);
      if (!perform(arguments.word(), arguments)) return false;
    } catch (const DataError& error) {
      host_.log.error(fmt::format("step {}: {}: {}", lineNumber, step, error.what()));
      return false;
    }
    // Lets a reader at the other end of a pipe see a step's output before the next step runs.
    std::fflush(stdout);
  }
  return true;
}

bool Driver::perform(const std::string& step, Arguments& arguments) {
  if (step == "frames") {
    host_.runFrames(arguments.last(arguments.integer(0, kAnyCount)));
  } else if (step == "until") {
    // Read in a statement of its own, because a call could evaluate text() first and swallow the
    // count.
    const int frames = arguments.integer(0, kAnyCount);
    until(frames, arguments.text());
  } else if (step == "move") {
    host_.move(arguments.last(arguments.point()));
  } else if (step == "down") {
    host_.down(arguments.last(arguments.point()));
  } else if (step == "up") {
    host_.up(arguments.last(arguments.point()));
  } else if (step == "tap") {
    host_.tap(arguments.last(arguments.point()));
  } else if (step == "wheel") {
    const Point at = arguments.point();
    host_.wheel(at, arguments.last(arguments.integer(-kAnyCount, kAnyCount)));
  } else if (step == "random") {
    const double value = arguments.last(arguments.number());
    if (value < 0 || value >= 1) throw DataError("a draw is at least 0 and less than 1");
    host_.fixRandom(value);
  } else if (step == "var") {
    const std::string name = arguments.text();
    fmt::print("{}={}\n", name, valueOf(name));
  } else if (step == "texts") {
    // Passes on nothing of use; it only refuses words after the step.
    arguments.last(step);
    printTexts();
  } else if (step == "save") {
    const int slot = arguments.last(arguments.integer(1, kSlotCount));
    // A save that yields no value ends the run without a line from run(), as nothing is thrown.
    return ScriptHalvekSave::saveGameAsFile(application_.state(), fmt::format("save{}", slot)).has_value();
  } else if (step == "shot") {
    writeFile(arguments.text(), host_.screen().png());
  } else {
    throw DataError("no such step");
  }
  return true;
}

// A variable that is not set reads as "null", so "until 9 x=null" can wait for one to go.
std::string Driver::valueOf(const std::string& variable) const {
  const VScript& script = application_.script();
  return script.scriptArray.varList.contains(variable) ? script.variable(variable) : "null";
}

// The wish is tested before each frame and once after the last: "until 2 done=1" looks three times
// and runs two frames at most. Only the first = splits it, so the value may hold others. If the
// game exits first, the step ends without an error.
void Driver::until(int frames, const std::string& wish) {
  const std::size_t equals = wish.find('=');
  if (equals == std::string::npos) throw DataError("the step takes NAME=VALUE");
  const std::string name = wish.substr(0, equals);
  for (int run = 0; valueOf(name) != wish.substr(equals + 1) && !host_.exited(); ++run) {
    if (run == frames) throw DataError(fmt::format("after {} frames {} is {}", frames, name, valueOf(name)));
    host_.runFrames(1);
  }
}

void Driver::printTexts() const {
  const auto whole = [](double pixels) { return toInteger(std::round(pixels)); };
  for (const auto& [place, text] : host_.stage().shownTexts()) {
    // Line feeds are written as \n, so each text stays on one line of output.
    fmt::print("{} {} {} {} {}\n", whole(place.x), whole(place.y), whole(place.width), whole(place.height),
               VString::replaceAll(text, "\n", "\\n"));
  }
}

}  // namespace varnel
