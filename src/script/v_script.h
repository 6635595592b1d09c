#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/v_global.h"
#include "engine/display/v_sprite.h"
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
  /// Counts the saved games that were restored. A file or a reply that was asked for before the last one is dropped.
  int restores = 0;

  /// Resumes the script: runs statements, here and now, until one waits or none is left.
  void analysis();
  /// A callback that resumes the script.
  std::function<void()> resumer() {
    return [this] { analysis(); };
  }

  /// Runs `text` as a file of its own, called `name` in error lines. The current file goes on when it ends.
  void runNested(std::string name, std::string_view text);
  /// The script waits for a file. That is no wait of the player's, so the statements that run once it has come count on
  /// with those before, for the guard against a script that never waits.
  void awaitFile() { awaitingFile_ = true; }
  /// How often the file has run to its end since the script last waited for something other than a file.
  int endingsWithoutWait(std::string_view file) const;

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
    std::size_t substitutedBytes = 0;
    bool stopped = false;
    /// How often each file has run to its end.
    std::map<std::string, int, std::less<>> endings;
  };

  std::string errorLine(const Statement& statement, std::string_view reason) const;
  /// Goes back to the files below for as long as the current one has ended.
  std::optional<ScriptLine> nextStatement();
  /// Why the script must be stopped before this statement, if it has run away.
  std::optional<std::string_view> runaway(const Statement& statement) const;
  Flow dispatch(const Statement& statement);

  GameRouter& router_;
  std::string fileName_;
  /// The files that wait for the current one to end, the outermost first.
  std::vector<FileRecord> dataList_;

  /// How many resumes are running inside one another.
  int depth_ = 0;
  Run run_;
  bool awaitingFile_ = false;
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
