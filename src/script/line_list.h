#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/display/decoded_budget.h"
#include "script/comments.h"
#include "script/statement.h"

namespace varnel {

/// The pending statements of one script file as they were written, the next one first: those that have been put in
/// front, and then the rest of the file.
class LineList {
 public:
  LineList() = default;
  /// Takes the file's text without its comments, and the name that places its statements.
  LineList(Uncommented file, std::string name, DecodedBudget::Share held = {})
      : file_(std::move(file)),
        held_(std::move(held)),
        name_(std::make_shared<const std::string>(std::move(name))),
        next_(0) {}

  bool empty() const { return inFront_.empty() && next_ == kEnd; }
  std::string_view front() const;
  /// Takes the next statement off, with the line on which it starts. There must be one.
  ScriptLine take();
  void clear();

  /// Each of the statements stands where it says.
  void putInFront(const std::vector<ScriptLine>& statements);
  /// The statements all stand at `place`.
  void putInFront(const std::vector<std::string>& statements, const SourcePlace& place);
  /// Drops the statements that have been put in front.
  void clearFront();

  /// The memory that the file's statements take, and that of those in front of them.
  std::size_t fileBytes() const { return file_.text.size() + file_.lineStarts.size() * sizeof(std::size_t); }
  std::size_t frontBytes() const { return frontBytes_; }

  /// Makes what follows the file's first statement that contains `text` all that is pending. Returns false, and changes
  /// nothing, when there is none.
  bool jumpBehind(const std::string& text);

 private:
  static constexpr std::size_t kEnd = std::string::npos;

  /// Where the statement starts that follows the one at `place`.
  std::size_t statementAfter(std::size_t place) const;
  /// The line on which the statement that begins at `place` has its first character that is not blank.
  int lineAt(std::size_t place) const;

  Uncommented file_;
  /// The file's share of the budget, while it is pending.
  DecodedBudget::Share held_;
  std::shared_ptr<const std::string> name_;
  std::size_t next_ = kEnd;
  std::deque<ScriptLine> inFront_;
  std::size_t frontBytes_ = 0;
  /// Where earlier jumps led, so that a loop costs the same in a file of any length.
  std::map<std::string, std::size_t, std::less<>> jumps_;
};

}  // namespace varnel
