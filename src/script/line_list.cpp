#include "script/line_list.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/core/v_string.h"

namespace varnel {
namespace {

std::size_t bytesOf(const std::string& statement) { return sizeof statement + statement.size(); }

std::size_t bytesOfAll(const std::vector<std::string>& statements) {
  return std::transform_reduce(statements.begin(), statements.end(), std::size_t{0}, std::plus{}, bytesOf);
}

}  // namespace

LineList::LineList(std::vector<std::string> file) : copyList_(std::move(file)), fileBytes_(bytesOfAll(copyList_)) {}

std::string LineList::take() {
  if (inFront_.empty()) return copyList_[next_++];
  std::string statement = std::move(inFront_.front());
  inFront_.pop_front();
  frontBytes_ -= bytesOf(statement);
  return statement;
}

void LineList::clear() {
  clearFront();
  next_ = copyList_.size();
}

void LineList::putInFront(const std::vector<std::string>& statements) {
  inFront_.insert(inFront_.begin(), statements.begin(), statements.end());
  frontBytes_ += bytesOfAll(statements);
}

void LineList::clearFront() {
  inFront_.clear();
  frontBytes_ = 0;
}

bool LineList::jumpBehind(const std::string& text) {
  if (!jumps_.contains(text)) {
    const auto found =
        std::ranges::find_if(copyList_, [&](const std::string& line) { return VString::contains(line, text); });
    if (found == copyList_.end()) return false;
    jumps_[text] = found - copyList_.begin() + 1;
  }
  clearFront();
  next_ = jumps_[text];
  return true;
}

}  // namespace varnel
