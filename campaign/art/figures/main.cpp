/*
 * Draws a portrait and the sheets of each member of the cast into the folder named on the command
 * line, one task per member. A failure in a task travels through its future to main, which prints
 * it and returns 1.
 */
#include <cstdio>
#include <exception>
#include <filesystem>
#include <future>
#include <vector>

#include <fmt/format.h>

#include "art/figures/cast.h"
#include "art/figures/portrait/portrait.h"
#include "art/figures/sheets.h"

namespace varnel::art {
namespace {

void drawMember(const Look& look, std::size_t number, const std::filesystem::path& folder) {
  const std::string file = fmt::format("{:02}.png", number);
  portrait(look).save(folder / "face" / file);
  fieldFrontSheet(look).save(folder / "r0" / file);
  fieldBackSheet(look).save(folder / "r1" / file);
  if (look.side == Side::Townsfolk) return;
  attackSheet(look).save(folder / "atk" / file);
  moveSheet(look).save(folder / "mov" / file);
  specialSheet(look).save(folder / "spc" / file);
}

void drawCast(const std::filesystem::path& folder) {
  std::vector<std::future<void>> jobs;
  // The count of jobs so far serves as the file number, so the order of the cast decides the
  // names: 00.png, 01.png and so on. Each task gets its own copy of the look.
  for (const Look& look : cast()) jobs.push_back(std::async(std::launch::async, drawMember, look, jobs.size(), folder));
  // Rethrows what a task threw. The remaining futures still wait for their tasks when the vector
  // is destroyed.
  for (std::future<void>& job : jobs) job.get();
}

}  // namespace
}  // namespace varnel::art

int main(int argc, char** argv) {
  if (argc != 2) {
    fmt::print(stderr, "error: usage: varnel-draw-figures OUTDIR\n");
    return 1;
  }
  try {
    varnel::art::drawCast(argv[1]);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "error: {}\n", failure.what());
    return 1;
  }
}
