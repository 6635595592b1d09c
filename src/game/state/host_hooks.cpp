/*
 * Turns a calendar time into Chinese date text whose numbers are not zero-padded.
 */
#include "game/state/host_hooks.h"

#include <fmt/format.h>

namespace varnel {

std::string dateText(const std::tm& time) {
  return fmt::format("{}年{}月{}日 {}:{}:{}", time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour,
                     time.tm_min, time.tm_sec);
}

}  // namespace varnel
