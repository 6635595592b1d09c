/*
 * Walks a script's text as a queue of statements without splitting it beforehand: `next_` marks
 * where the file's next statement begins, and `take` cuts it off at the semicolon. Statements put
 * in front are served first, and `frontBytes_` has to follow every change to them. A jump drops
 * them and moves `next_`.
 */
#include "script/line_list.h"

#include <algorithm>

#include "engine/core/v_string.h"

namespace varnel {
namespace {

std::size_t bytesOf(const ScriptLine& statement) { return sizeof(ScriptLine) + statement.text.size(); }

}  // namespace

std::string_view LineList::front() const {
  if (!inFront_.empty()) return inFront_.front().text;
  // After a last semicolon `next_` equals the text's size, which yields one empty statement before
  // the end. At `kEnd` this would throw.
  const std::string_view rest = std::string_view(file_.text).substr(next_);
  return rest.substr(0, rest.find(';'));
}

ScriptLine LineList::take() {
  if (inFront_.empty()) {
    ScriptLine statement{std::string(front()), {name_, lineAt(next_)}};
    next_ = statementAfter(next_);
    return statement;
  }
  ScriptLine statement = std::move(inFront_.front());
  inFront_.pop_front();
  frontBytes_ -= bytesOf(statement);
  return statement;
}

void LineList::clear() {
  clearFront();
  next_ = kEnd;
}

void LineList::putInFront(const std::vector<ScriptLine>& statements) {
  inFront_.insert(inFront_.begin(), statements.begin(), statements.end());
  for (const ScriptLine& statement : statements) frontBytes_ += bytesOf(statement);
}

void LineList::putInFront(const std::vector<std::string>& statements, const SourcePlace& place) {
  std::vector<ScriptLine> placed;
  placed.reserve(statements.size());
  for (const std::string& statement : statements) placed.push_back({statement, place});
  putInFront(placed);
}

void LineList::clearFront() {
  inFront_.clear();
  frontBytes_ = 0;
}

bool LineList::jumpBehind(const std::string& text) {
  if (!jumps_.contains(text)) {
    const std::size_t found = file_.text.find(text);
    if (found == std::string::npos || VString::contains(text, ";")) return false;
    jumps_[text] = statementAfter(found);
  }
  clearFront();
  next_ = jumps_[text];
  return true;
}

std::size_t LineList::statementAfter(std::size_t place) const {
  const std::size_t end = file_.text.find(';', place);
  // In "A;B" the place 0 leads to 2, and 2 leads to `kEnd`.
  return end == std::string::npos ? kEnd : end + 1;
}

int LineList::lineAt(std::size_t place) const {
  const std::size_t end = std::min(file_.text.find(';', place), file_.text.size());
  const std::size_t first = file_.text.find_first_not_of(" \t\r\n\f", place);
  // A statement that begins with two line breaks is placed two lines further down, at its first
  // letter. One that is all blank keeps the line of `place`.
  const std::size_t offset = first < end ? first : place;
  return file_.lineOf(offset);
}

}  // namespace varnel
