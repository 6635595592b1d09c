#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/v_coordinate.h"

namespace varnel {

/// What a handler tells the interpreter.
enum class Flow {
  Continue,  ///< Run the next statement.
  Wait,      ///< Stop here. Something else resumes the script, has done so already, or never will.
};

/// One statement, taken apart: "Family.operation(argument,argument)". Nothing is quoted and nothing is trimmed.
struct Statement {
  explicit Statement(std::string statementText);

  std::string text;
  /// Before the first "."; the whole text when there is none.
  std::string family;
  /// Before the first "(", with the family; empty when there is none.
  std::string operation;
  /// Between the first "(" and the first ")".
  std::string argumentText;
  /// `argumentText` split at every comma, so empty parentheses give one empty argument.
  std::vector<std::string> arguments;

  bool has(std::size_t position) const { return position < arguments.size(); }
  std::optional<std::string> given(std::size_t position) const {
    return has(position) ? std::optional(arguments[position]) : std::nullopt;
  }
  /// A missing argument is empty.
  const std::string& argument(std::size_t position) const;
  /// A missing argument is 0, as is one that is no number.
  int integer(std::size_t position) const;
  /// A missing argument is not a number.
  double number(std::size_t position) const;
  /// The integers at `position` and after it.
  VCoordinate coordinate(std::size_t position) const { return {integer(position), integer(position + 1)}; }
};

}  // namespace varnel
