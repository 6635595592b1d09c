#pragma once

#include <cstddef>
#include <memory>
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

/// Where a statement stands: a script file and the line on which the statement starts. Statements that game code makes
/// have no line, and stand in what made them ("the save restore"). Without a file, the statement stands in the file
/// that is running.
struct SourcePlace {
  std::shared_ptr<const std::string> file;
  int line = 0;

  /// The place of statements that no file holds.
  static SourcePlace of(std::string origin) { return {std::make_shared<const std::string>(std::move(origin))}; }
  bool known() const { return file != nullptr; }
  /// "script/ford.vf:12", or the origin alone.
  std::string text() const;
};

/// A statement as the line list holds it: as written, and where.
struct ScriptLine {
  std::string text;
  SourcePlace place;
  /// The text as the author wrote it, where the interpreter has changed it (a function's parameters); else empty.
  std::string written;
};

/// One statement, taken apart: "Family.operation(argument,argument)". Nothing is quoted and nothing is trimmed.
struct Statement {
  explicit Statement(std::string statementText, SourcePlace statementPlace = {}, std::string writtenText = {});
  /// As written, with nothing to put in.
  explicit Statement(ScriptLine line)
      : Statement(std::move(line.text), std::move(line.place), std::move(line.written)) {}

  std::string text;
  /// The text before its variables were put in, for error lines.
  std::string written;
  SourcePlace place;
  /// Before the first "."; the whole text when there is none.
  std::string family;
  /// Before the first "(", with the family; empty when there is none.
  std::string operation;
  /// Between the first "(" and the first ")".
  std::string argumentText;
  /// `argumentText` split at every comma, so empty parentheses give one empty argument.
  std::vector<std::string> arguments;
  /// What follows the closing bracket, but for blanks and semicolons: text that no handler reads.
  std::string trailing;

  /// Whether the brackets are empty, or hold blanks alone, which an operation that may take no argument takes for none.
  bool givesNoArgument() const;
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
