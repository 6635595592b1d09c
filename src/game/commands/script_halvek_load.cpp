#include "game/commands/script_halvek_load.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "game/state/picture_lists.h"
#include "game/state/table_files.h"
#include "platform/display/utf8.h"
#include "script/file_loads.h"

namespace varnel {
namespace {

struct Step {
  std::string path;
  /// What the bar shows once the file has arrived.
  int percent;
  /// Takes in a file's bytes; none for a pack, which arrives opened, and is entered under `pack`.
  std::function<void(std::string_view bytes)> read;
  std::string pack;
};

/// Loads one file after another. The bar shows a file's step once the file has arrived, whether or not it can then be
/// read; a file that fails ends the chain there.
struct Chain : std::enable_shared_from_this<Chain> {
  Chain(VScript& interpreter, Statement cause)
      : script(interpreter),
        statement(std::move(cause)),
        wait(script.awaitFile()),
        bar(addLoadingBar(*script.scriptLayer)) {}

  void loadFrom(std::size_t next) {
    if (next == steps.size()) return finish();
    const Step& step = steps[next];
    if (!step.read) {
      return loadPack(script, statement, wait, step.path, step.pack, [self = shared_from_this(), next] {
        self->bar->setPer(self->steps[next].percent);
        self->loadFrom(next + 1);
      });
    }
    const auto read = [self = shared_from_this(), next](std::string_view bytes) {
      const Step& step = self->steps[next];
      self->bar->setPer(step.percent);
      step.read(bytes);
    };
    const auto goOn = [self = shared_from_this(), next] { self->loadFrom(next + 1); };
    loadFile(script, statement, wait, {step.path, read, goOn});
  }

  void finish() const {
    if (clearsScreen) script.scriptLayer->die();
    bar->removeFromParent();
    script.analysis();
  }

  VScript& script;
  const Statement statement;
  /// Every file of the chain is one wait's.
  const VScript::FileWait wait;
  const std::shared_ptr<VLoading> bar;
  std::vector<Step> steps;
  bool clearsScreen = false;
};

Flow loadimg(VHalvekObject& game, const Statement& statement) {
  if (!game.script.mayStart(statement)) return Flow::Wait;
  const auto pack = [&](const std::string& key, int percent) {
    return Step{"images/" + key + std::string(ResourcePackRoot::kExtension), percent, nullptr, key};
  };
  const auto list = [](const std::string& file, int percent, Pictures::List& pictures) {
    return Step{"images/" + file, percent, [&pictures](std::string_view bytes) {
                  std::ranges::move(readPictureList(bytes), std::back_inserter(pictures));
                }};
  };
  const auto named = [](const std::string& file, int percent, Pictures::NamedList& pictures) {
    return Step{"images/" + file, percent, [&pictures](std::string_view bytes) {
                  for (const auto& [name, picture] : readNamedPictureList(bytes)) pictures[name] = picture;
                }};
  };

  Pictures& pictures = game.pictures;
  const auto chain = std::make_shared<Chain>(game.script, statement);
  chain->steps = {
      pack("img", 10),
      list("r0.vimg", 15, pictures.charaR0List),
      list("r1.vimg", 20, pictures.charaR1List),
      list("atk.vimg", 30, pictures.charaATKList),
      list("mov.vimg", 40, pictures.charaMOVList),
      list("spc.vimg", 50, pictures.charaSPCList),
      list("face.vimg", 60, pictures.charaFaceList),
      pack("sound", 70),
      named("meff.vimg2", 80, pictures.meffImg),
      named("item.vimg2", 80, pictures.itemImg),
      pack("stage", 100),
  };
  chain->loadFrom(0);
  return Flow::Wait;
}

/// Each once in a game, though the tables may be loaded again. A file may come from anyone, and one of thousands of
/// such fields gets a hundred lines, and one that counts the rest.
void reportFaults(VHalvekObject& game, std::string_view path, const std::vector<TableFault>& faults) {
  constexpr std::size_t kQuotedText = 60;
  constexpr int kMostLines = 100;
  int lines = 0;
  int untold = 0;
  for (const auto& [entry, field, text] : faults) {
    std::string subject = fmt::format("{}: {}'s {}", path, entry, field);
    if (game.script.hasReported(subject)) continue;
    if (lines == kMostLines) {
      ++untold;
      continue;
    }
    ++lines;
    game.global.log.error(
        fmt::format("{} holds \"{}\", which is no number, so it counts as 0", subject, shortened(text, kQuotedText)));
    game.script.passOver(std::move(subject));
  }
  if (untold == 0) return;
  game.global.log.error(fmt::format("{}: {} more fields hold no number, and count as 0", path, untold));
}

Flow loadfile(VHalvekObject& game, const Statement& statement) {
  if (!game.script.mayStart(statement)) return Flow::Wait;
  constexpr std::array kPercents{20, 40, 50, 60, 70, 80, 90, 100};
  const auto chain = std::make_shared<Chain>(game.script, statement);
  for (const TableFile& file : tableFiles()) {
    chain->steps.push_back(
        {std::string(file.path), kPercents[chain->steps.size()], [&game, file](std::string_view bytes) {
           std::vector<TableFault> faults;
           file.read(game.tables, XmlElement::parse(bytes), faults);
           reportFaults(game, file.path, faults);
         }});
  }
  chain->clearsScreen = statement.integer(0) == 1;
  chain->loadFrom(0);
  return Flow::Wait;
}

}  // namespace

Flow ScriptHalvekLoad::analysis(VHalvekObject& game, const Statement& statement) {
  static const GameOperations operations{
      {"HalvekObjectLoad.loadimg", loadimg, {0, Arguments::kAny}},
      {"HalvekObjectLoad.loadfile", loadfile, {0, 1}},
  };
  return operations.runTrimmed(game, statement);
}

}  // namespace varnel
