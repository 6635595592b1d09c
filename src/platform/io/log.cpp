#include "platform/io/log.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include <fmt/format.h>

#include "platform/display/utf8.h"

namespace varnel {
namespace {

/// Scripts and saves come from anywhere, and must not write to the terminal as they please.
std::string asOneLine(std::string_view text) {
  std::string line = validUtf8(text);
  std::ranges::replace_if(
      line, [](char byte) { return byte >= 0 && byte < ' '; }, ' ');
  return line;
}

}  // namespace

Log::Log() : sink_([](std::string_view line) { std::fputs(fmt::format("{}\n", line).c_str(), stderr); }) {}

void Log::error(std::string_view message) const { sink_("error: " + asOneLine(message)); }

void Log::trace(std::string_view label, std::string_view value) const {
  if (tracing) sink_(asOneLine(label) + asOneLine(value));
}

}  // namespace varnel
