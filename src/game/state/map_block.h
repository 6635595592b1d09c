#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/state/v_halvek_object.h"

namespace varnel {

/// Reads the block of a field map or a battle from the front of the line list. Its sections may come in any order, and
/// whatever stands between them is dropped.
class MapBlock {
 public:
  virtual ~MapBlock() = default;

  /// Reads the block from its start. `opening` is the statement as the interpreter runs it: a fault held for it waits
  /// for the block's end, or joins the line of the halt that ends the block.
  void start(const Statement& opening);
  /// Reads on until a statement has to wait, as the block's last does.
  void analysis();

 protected:
  /// The block ends at the statement `ending`.
  MapBlock(VHalvekObject& game, Statement opening, std::string ending);

  virtual Flow initialization(const Statement& statement) = 0;
  /// Takes the body of a function off the line list. Gives nothing when that halts the script.
  virtual std::optional<FunctionRecord> setFunction(const Statement& header) = 0;
  virtual void loop(const Statement& statement) = 0;
  /// Starts the map, which then resumes the script, after `reportOpeningFault`.
  virtual void end() = 0;
  /// Reports a fault of the opening statement on its own, so that its line comes before those of the statements that
  /// follow the block.
  void reportOpeningFault();
  /// Halts the script in the name of the opening statement, with its fault.
  void haltOpening(std::string_view reason);

  VHalvekObject& game_;
  const Statement opening_;

 private:
  enum class Section { Top, Initialization, Functions, Loop };

  Flow read(const Statement& statement);
  Flow readTopLevel(const std::string& text);
  Flow addFunction(const Statement& statement);

  const std::string ending_;
  Section section_ = Section::Top;
  std::optional<std::string> openingFault_;
};

}  // namespace varnel
