#include "script/line_list.h"

#include <algorithm>

#include "engine/core/v_string.h"

namespace varnel {

std::string LineList::take() {
  if (inFront_.empty()) return copyList_[next_++];
  std::string statement = std::move(inFront_.front());
  inFront_.pop_front();
  return statement;
}

void LineList::clear() {
  inFront_.clear();
  next_ = copyList_.size();
}

void LineList::putInFront(const std::vector<std::string>& statements) {
  inFront_.insert(inFront_.begin(), statements.begin(), statements.end());
}

bool LineList::jumpBehind(const std::string& text) {
  if (!jumps_.contains(text)) {
    const auto found =
        std::ranges::find_if(copyList_, [&](const std::string& line) { return VString::contains(line, text); });
    if (found == copyList_.end()) return false;
    jumps_[text] = found - copyList_.begin() + 1;
  }
  inFront_.clear();
  next_ = jumps_[text];
  return true;
}

}  // namespace varnel
