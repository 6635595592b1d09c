#include "script/line_list.h"

#include "engine/core/v_string.h"

namespace varnel {
namespace {

std::size_t bytesOf(const std::string& statement) { return sizeof(std::string) + statement.size(); }

}  // namespace

std::string_view LineList::front() const {
  if (!inFront_.empty()) return inFront_.front();
  const std::string_view rest = std::string_view(copyList_).substr(next_);
  return rest.substr(0, rest.find(';'));
}

std::string LineList::take() {
  std::string statement(front());
  if (inFront_.empty()) {
    next_ = statementAfter(next_);
  } else {
    inFront_.pop_front();
    frontBytes_ -= bytesOf(statement);
  }
  return statement;
}

void LineList::clear() {
  clearFront();
  next_ = kEnd;
}

void LineList::putInFront(const std::vector<std::string>& statements) {
  inFront_.insert(inFront_.begin(), statements.begin(), statements.end());
  for (const std::string& statement : statements) frontBytes_ += bytesOf(statement);
}

void LineList::clearFront() {
  inFront_.clear();
  frontBytes_ = 0;
}

bool LineList::jumpBehind(const std::string& text) {
  if (!jumps_.contains(text)) {
    const std::size_t found = copyList_.find(text);
    if (found == std::string::npos || VString::contains(text, ";")) return false;
    jumps_[text] = statementAfter(found);
  }
  clearFront();
  next_ = jumps_[text];
  return true;
}

std::size_t LineList::statementAfter(std::size_t place) const {
  const std::size_t end = copyList_.find(';', place);
  return end == std::string::npos ? kEnd : end + 1;
}

}  // namespace varnel
