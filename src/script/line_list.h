#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace varnel {

/// The pending statements of one script file as they were written, the next one first: those that have been put in
/// front, and then the rest of the file.
class LineList {
 public:
  LineList() = default;
  /// Takes the file's text without its comments.
  explicit LineList(std::string file) : copyList_(std::move(file)), next_(0) {}

  bool empty() const { return inFront_.empty() && next_ == kEnd; }
  std::string_view front() const;
  /// Takes the next statement off. There must be one.
  std::string take();
  void clear();

  void putInFront(const std::vector<std::string>& statements);
  /// Drops the statements that have been put in front.
  void clearFront();

  /// The memory that the file's statements take, and that of those in front of them.
  std::size_t fileBytes() const { return copyList_.size(); }
  std::size_t frontBytes() const { return frontBytes_; }

  /// Makes what follows the file's first statement that contains `text` all that is pending. Returns false, and changes
  /// nothing, when there is none.
  bool jumpBehind(const std::string& text);

 private:
  static constexpr std::size_t kEnd = std::string::npos;

  /// Where the statement starts that follows the one at `place`.
  std::size_t statementAfter(std::size_t place) const;

  std::string copyList_;
  std::size_t next_ = kEnd;
  std::deque<std::string> inFront_;
  std::size_t frontBytes_ = 0;
  /// Where earlier jumps led, so that a loop costs the same in a file of any length.
  std::map<std::string, std::size_t, std::less<>> jumps_;
};

}  // namespace varnel
