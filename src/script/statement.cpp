/*
 * Takes a statement's text apart once, in the constructor, by plain searches for the first ".",
 * "(" and ")" and for the commas. The accessors then read `arguments` by position and give a
 * default for a missing one.
 */
#include "script/statement.h"

#include <limits>
#include <utility>

#include <fmt/format.h>

#include "engine/core/v_string.h"

namespace varnel {

std::string SourcePlace::text() const {
  if (!file) return "";
  return line > 0 ? fmt::format("{}:{}", *file, line) : *file;
}

// `written` and `family` are made from `text`, so `text` must stay declared before them.
Statement::Statement(std::string statementText, SourcePlace statementPlace, std::string writtenText)
    : text(std::move(statementText)),
      written(writtenText.empty() ? text : std::move(writtenText)),
      place(std::move(statementPlace)),
      family(text.substr(0, text.find('.'))) {
  if (const std::size_t open = text.find('('); open != std::string::npos) {
    operation = text.substr(0, open);
    // "Var.set(a,b) c" gives the operation "Var.set", the arguments "a" and "b", and the trailing
    // "c". With a ")" before the "(", the argument text stays empty.
    if (const std::size_t close = text.find(')'); close != std::string::npos && close > open) {
      argumentText = text.substr(open + 1, close - open - 1);
      // Game code may hand over a statement with its ";".
      const std::string_view rest = VString::trim(std::string_view(text).substr(close + 1));
      if (rest.find_first_not_of(" ;\t\r\n") != std::string_view::npos) trailing = rest;
    } else if (close == std::string::npos) {
      argumentText = text.substr(open + 1);
    }
  }
  arguments = VString::split(argumentText, ",");
}

bool Statement::givesNoArgument() const { return VString::trim(argumentText).empty(); }

const std::string& Statement::argument(std::size_t position) const {
  // Lives until the program ends, so the reference returned for it stays valid.
  static const std::string missing;
  return has(position) ? arguments[position] : missing;
}

int Statement::integer(std::size_t position) const { return toInteger(argument(position)); }

double Statement::number(std::size_t position) const {
  return has(position) ? toNumber(arguments[position]) : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace varnel
