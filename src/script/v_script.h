#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/v_global.h"
#include "engine/display/v_sprite.h"
#include "platform/display/decoded_budget.h"
#include "script/line_list.h"
#include "script/statement.h"
#include "script/v_script_array.h"

namespace varnel {

/// Takes the statements that begin with "Halvek".
class GameRouter {
 public:
  virtual ~GameRouter() = default;
  virtual Flow analysis(const Statement& statement) = 0;
};

/// The interpreter. It lives as long as the application, so a callback may keep a reference to it.
class VScript {
 public:
  /// The variable that holds the speed setting, and its value for fast play.
  static constexpr std::string_view SPEED_FLAG = "SPEED_FLAG";
  static constexpr std::string_view FAST = "fast";

  VScript(VGlobal& engine, std::shared_ptr<VSprite> layer, GameRouter& router, Variables launchParameters);

  /// No statement may be longer once its variables are put in.
  static constexpr std::size_t kLongestStatement = 1 << 20;

  VGlobal& global;
  /// The layer "-", to which every scene and window is added.
  const std::shared_ptr<VSprite> scriptLayer;
  VScriptArray scriptArray;
  /// Those of the current file.
  LineList lineList;

  /// What "Wait.click" registers on the script layer.
  const Listener tapWait = resumer();
  /// The function that "Url.error" has named.
  std::optional<std::string> urlErrorFunction;
  /// One wait for a file, by which a load knows whether the script still waits for what it brings.
  using FileWait = std::uint64_t;

  /// Resumes the script: runs statements, here and now, until one waits or none is left.
  void analysis();
  /// How many statements have run in the game.
  std::uint64_t statementsRun() const { return statementsRun_; }
  /// A callback that resumes the script.
  std::function<void()> resumer() {
    return [this] { analysis(); };
  }

  /// Runs `text` as a file of its own, called `name` in error lines. The current file goes on when it ends.
  void runNested(std::string name, std::string_view text);
  /// The same for a file whose comments are out, and whose memory `held` counts while it runs.
  void runNested(std::string name, Uncommented statements, DecodedBudget::Share held);

  /// Counts a file to load or a sound to start, for the statement. A run that has started 1,000 without a wait is a
  /// loop that would never give the player a turn, however slowly it goes: this one halts it instead, and says false.
  bool mayStart(const Statement& statement);
  /// The script waits for a file or a reply, and no longer for any other. That is no wait of the player's, so the
  /// statements that run once it has come count on with those before, for the guard against a script that never waits.
  /// A load hands on its result or its failure only while the script `awaits` the wait, and drops it once the wait is
  /// left.
  FileWait awaitFile();
  bool awaits(FileWait wait) const { return wait == fileWaits_; }
  /// Leaves the wait for a file or a reply, as an exit or a restore does: what it brings is no longer wanted, and the
  /// next resume starts a run of its own.
  void leaveFileWait();

  /// Makes these the next statements, in this order.
  void putInFront(const std::vector<ScriptLine>& statements) { lineList.putInFront(statements); }
  /// The same for statements that all stand at `place`: where the statement stands that asks for them, or, for those
  /// that game code makes, an origin that names what made them.
  void putInFront(const std::vector<std::string>& statements, const SourcePlace& place) {
    lineList.putInFront(statements, place);
  }
  /// Takes the next statement that is not blank off the line list, trimmed but not substituted, for whoever reads a
  /// block of its own.
  std::optional<ScriptLine> takeStatement();

  static std::string removeComment(std::string_view text);

  /// Empty when the variable is unset.
  std::string variable(std::string_view name) const;
  /// Without a value the variable is unset.
  void setVariable(std::string_view name, std::optional<std::string> value);
  bool isFast() const { return variable(SPEED_FLAG) == FAST; }

  /// Writes "error: <file>:<line>: <statement as written>: <reason>; the script is halted".
  Flow halt(const Statement& statement, std::string_view reason) const;
  /// Writes "error: <file>:<line>: <statement as written>: <reason>", and lets the script go on.
  Flow skip(const Statement& statement, std::string_view reason) const;
  /// The same, for a fault that may be met again and again, every frame or at every call: only the first report about
  /// `subject` (an officer, a function...) is written in a game. Without a subject, the first of each line.
  Flow skipOnce(const Statement& statement, std::string_view reason, std::string_view subject = {});
  /// Whether a line has said that about `subject`.
  bool hasReported(std::string_view subject) const { return reported_.contains(subject); }
  /// Makes later reports about `subject` silent, as one line has said what they would.
  void passOver(std::string subject) { reported_.insert(std::move(subject)); }
  /// Holds a fault of the statement that a handler is working on, for the next line about it to begin with. The faults
  /// held for one statement join.
  void holdFault(const Statement& statement, std::string fault) const;
  /// The fault that is held for the statement, if no line has taken it yet.
  std::optional<std::string> takeHeldFault(const Statement& statement) const;
  /// Halts for a file that cannot be loaded, and names the file on the screen as well.
  void haltOnFile(const Statement& statement, std::string_view path, std::string_view reason);

 private:
  struct FileRecord {
    std::string name;
    LineList lineList;
    /// The memory that this file and those below it take.
    std::size_t openBytes;
  };

  /// What the resumes that are running inside one another have in common.
  struct Run {
    int statements = 0;
    /// The files and sounds started.
    int starts = 0;
    std::size_t substitutedBytes = 0;
    bool stopped = false;
  };

  std::string errorLine(const Statement& statement, std::string_view reason) const;
  /// Goes back to the files below for as long as the current one has ended.
  std::optional<ScriptLine> nextStatement();
  /// Why the script must be stopped before this statement, if it has run away.
  std::optional<std::string_view> runaway(const Statement& statement) const;
  /// Halts the script for a runaway, and stops every resume of the run.
  void stopRun(const Statement& statement, std::string_view reason);
  Flow dispatch(const Statement& statement);

  GameRouter& router_;
  std::string fileName_;
  /// The files that wait for the current one to end, the outermost first.
  std::vector<FileRecord> dataList_;

  /// How many resumes are running inside one another.
  int depth_ = 0;
  Run run_;
  bool awaitingFile_ = false;
  FileWait fileWaits_ = 0;
  std::uint64_t statementsRun_ = 0;
  struct HeldFault {
    const Statement* statement = nullptr;
    std::string fault;
  };
  /// Each only while a handler works on its statement. A handler may resume the script, whose statements hold their
  /// own.
  mutable std::vector<HeldFault> heldFaults_;
  /// What `skipOnce` has reported.
  std::set<std::string, std::less<>> reported_;
};

}  // namespace varnel
