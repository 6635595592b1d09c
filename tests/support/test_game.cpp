/*
 * Plays a script on the virtual host and gathers the error lines it logs. The constructor writes
 * the game folder, wires up the log and runs one frame; the tests then advance frames and read
 * variables, texts and pixels. Lines still held at destruction fail the test, so an expected error
 * has to be fetched with `takeErrors` first.
 */
#include "support/test_game.h"

#include <algorithm>
#include <utility>

#include <gtest/gtest.h>

#include "engine/core/v_string.h"
#include "support/shown_text.h"

namespace varnel {

TestGame::TestGame(std::string_view mainScript, TestSetup setup)
    : storage_(setup.storage.empty() ? folder_.path() / "storage" : setup.storage), host_(setup.seed) {
  // With a finished folder given, both `mainScript` and `setup.files` go unused.
  if (setup.folder.empty()) {
    setup.folder = folder_.path() / "game";
    setup.files[std::string(Application::kMainScript)] = mainScript;
    for (const auto& [path, bytes] : setup.files) folder_.write(setup.folder / path, bytes);
  }
  // Hooked up before the application exists, so that errors from its start are gathered too.
  host_.log = Log([this](std::string_view line) { errors_.emplace_back(line); });
  host_.holdLoads(setup.loadFrames);
  application_.emplace(host_, Launch{setup.folder, storage_, std::move(setup.parameters)});
  frames(1);
}

TestGame::~TestGame() {
  for (const std::string& line : errors_) ADD_FAILURE() << "unexpected " << line;
}

bool TestGame::runUntil(const std::function<bool()>& done, int limit) {
  for (; !done(); frames(1)) {
    // The condition is asked before the limit: a limit of 2 runs at most two frames and asks three
    // times, and a limit of 0 asks once.
    if (limit-- == 0) return false;
  }
  return true;
}

bool TestGame::runUntil(std::string_view variable, std::string_view value, int limit) {
  return runUntil([&] { return var(variable) == value; }, limit);
}

void TestGame::run(std::string_view statements) {
  // The appended wait is what keeps the older pending statements halted.
  script().putInFront(VString::split(std::string(statements) + ";Wait.ctrl()", ";"), SourcePlace::of("the test"));
  script().analysis();
}

Point TestGame::middleOf(std::string_view text) {
  const std::optional<Rect> place = placeOfText(host_.stage(), text);
  if (!place) {
    ADD_FAILURE() << "the screen does not show " << text << ", but " << VString::join(texts(), " | ");
    return {-1, -1};
  }
  return varnel::middleOf(*place);
}

std::string TestGame::var(std::string_view name) {
  return script().scriptArray.varList.contains(name) ? script().variable(name) : "null";
}

std::vector<std::string> TestGame::texts() {
  std::vector<std::string> all;
  for (ShownText& shown : host_.stage().shownTexts()) all.push_back(std::move(shown.text));
  return all;
}

bool TestGame::shows(std::string_view text) { return std::ranges::count(texts(), text) > 0; }

Rgb TestGame::pixel(int x, int y) {
  const Compositor& screen = host_.screen();
  return screen.pixels()[static_cast<std::size_t>(y) * screen.width() + x] & 0xFFFFFF;
}

std::vector<std::string> TestGame::takeErrors() { return std::exchange(errors_, {}); }

}  // namespace varnel
