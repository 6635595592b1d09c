/*
 * Runs scripts statement by statement. `analysis` is the loop: it takes the next statement, puts
 * its variables in, takes it apart and dispatches it, until a handler answers `Flow::Wait`,
 * nothing is pending, the run is stopped or the host exits. What is left stays in `lineList`, so
 * that another call of `analysis` resumes it. `runNested` sets the current file aside on
 * `dataList_` and enters the loop again, so loops can run inside one another; they share `run_`,
 * whose counts end a script that runs away. Faults of a statement are held until one error line
 * reports them together.
 */
#include "script/v_script.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include <fmt/format.h>

#include "engine/core/v_string.h"
#include "engine/widgets/v_label.h"
#include "platform/display/text_field.h"
#include "platform/display/utf8.h"
#include "script/commands/script_animation.h"
#include "script/commands/script_button.h"
#include "script/commands/script_combo_box.h"
#include "script/commands/script_function.h"
#include "script/commands/script_if.h"
#include "script/commands/script_img.h"
#include "script/commands/script_layer.h"
#include "script/commands/script_load.h"
#include "script/commands/script_mark.h"
#include "script/commands/script_radio.h"
#include "script/commands/script_text.h"
#include "script/commands/script_url.h"
#include "script/commands/script_varlable.h"
#include "script/commands/script_wait.h"
#include "script/comments.h"
#include "script/operations.h"

namespace varnel {
namespace {

constexpr int kMostStatements = 2'000'000;
constexpr int kMostNestedResumes = 200;
/// Each file and sound takes a turn or more, and a correct script starts a few hundred at the most between two waits.
constexpr int kMostStarts = 1'000;
/// The bound on each thing that a script can grow: its open files, its pending calls, and the text that its variables
/// put into the statements of one resume.
constexpr std::size_t kMostBytes = std::size_t{256} << 20;
constexpr std::size_t kMostOpenFiles = 10'000;

/// An error line quotes no more of a statement than this.
constexpr std::size_t kQuotedLength = 200;

// The height is not used: the notice takes the origin and the width.
constexpr Rect kNotice{40, 200, 720, 0};
constexpr Rgb kNoticeColour = 0x660000;
constexpr TextStyle kNoticeStyle = TextStyle::bold(20);
constexpr std::string_view kNoticeHead = "读取文件出错：";

}  // namespace

VScript::VScript(VGlobal& engine, std::shared_ptr<VSprite> layer, GameRouter& router, Variables launchParameters)
    : global(engine), scriptLayer(std::move(layer)), router_(router) {
  scriptArray.layerList.enter("-", scriptLayer);
  scriptArray.varList = std::move(launchParameters);
  // A notice comes in whatever frame a file fails, a busy one as likely as not.
  loadFontsOf(kNoticeStyle.html(fmt::format("{}notice.png", kNoticeHead)));
}

std::string VScript::removeComment(std::string_view text) { return removeComments(text).text; }

void VScript::runNested(std::string name, std::string_view text) {
  runNested(std::move(name), removeComments(withoutByteOrderMark(text)), {});
}

void VScript::runNested(std::string name, Uncommented statements, DecodedBudget::Share held) {
  // An entry's number covers its own file and those below it, so the last entry is the sum. With
  // 120 bytes in the first file and 300 in the second, the entries say 120 and 420.
  const std::size_t openBytes =
      (dataList_.empty() ? 0 : dataList_.back().openBytes) + lineList.fileBytes() + lineList.frontBytes();
  if (dataList_.size() == kMostOpenFiles || openBytes > kMostBytes) {
    halt(Statement(name), "scripts have loaded one another without end");
    return;
  }
  if (!global.isreading.empty()) {
    // The jump of a restored game stands on no line of the file.
    const std::string jump = fmt::format("Mark.goto({});", std::exchange(global.isreading, ""));
    // `isreading` is emptied, so the next file does not jump too. "Mark.goto(a);" has 13
    // characters, and a line that started at 0 then starts at 13.
    statements.text.insert(0, jump);
    for (std::size_t& start : statements.lineStarts) start += jump.size();
  }
  // A file that has run to its end is put aside as well; `nextStatement` passes over it later.
  if (!fileName_.empty()) dataList_.push_back({std::move(fileName_), std::move(lineList), openBytes});
  fileName_ = std::move(name);
  lineList = LineList(std::move(statements), fileName_, std::move(held));
  // Called from a handler, this is a loop inside a loop. It goes on into the files put aside, and
  // may finish the caller's file before it returns.
  analysis();
}

std::optional<ScriptLine> VScript::takeStatement() {
  while (!lineList.empty()) {
    ScriptLine line = lineList.take();
    if (const std::string_view trimmed = VString::trim(line.text); !trimmed.empty()) {
      line.text = trimmed;
      if (!line.written.empty()) line.written = VString::trim(line.written);
      return line;
    }
  }
  return std::nullopt;
}

std::optional<ScriptLine> VScript::nextStatement() {
  for (;;) {
    if (std::optional<ScriptLine> line = takeStatement()) return line;
    if (dataList_.empty()) return std::nullopt;
    fileName_ = std::move(dataList_.back().name);
    lineList = std::move(dataList_.back().lineList);
    dataList_.pop_back();
  }
}

void VScript::analysis() {
  if (depth_++ == 0) {
    // Only the outermost loop starts a run. After a wait for a file the counts go on, so a script
    // that loads files in a circle still meets its bounds; otherwise they start at zero.
    if (std::exchange(awaitingFile_, false)) {
      run_.stopped = false;
    } else {
      run_ = {};
    }
  }
  while (!run_.stopped && !global.host.exited()) {
    std::optional<ScriptLine> line = nextStatement();
    if (!line) break;
    const std::size_t writtenSize = line->text.size();
    // Variables are put in just before the statement runs, so it sees what the one before it has
    // set.
    std::string substituted = ScriptVarlable::getVarlable(*this, line->text);
    const Statement statement(std::move(substituted), std::move(line->place),
                              line->written.empty() ? std::move(line->text) : std::move(line->written));
    ++run_.statements;
    ++statementsRun_;
    // Counts growth alone: 10 characters that become 25 add 15, and 10 that become 4 add 0, where
    // a plain subtraction would wrap round.
    run_.substitutedBytes += statement.text.size() - std::min(statement.text.size(), writtenSize);
    if (const auto reason = runaway(statement)) {
      stopRun(statement, *reason);
    } else if (dispatch(statement) == Flow::Wait) {
      break;
    }
  }
  --depth_;
}

void VScript::stopRun(const Statement& statement, std::string_view reason) {
  halt(statement, reason);
  // `halt` just logs. This flag is what ends the loops further out, which would otherwise go on
  // when their handler returns `Flow::Continue`.
  run_.stopped = true;
  // The calls that have piled up would stop every later resume as well.
  lineList.clearFront();
}

bool VScript::mayStart(const Statement& statement) {
  // The 1,000th start passes, and the next one stops the run.
  if (++run_.starts <= kMostStarts) return true;
  stopRun(statement, "1,000 files and sounds have been started without a wait, so the player never gets a turn");
  return false;
}

VScript::FileWait VScript::awaitFile() {
  awaitingFile_ = true;
  // The new number sets this wait apart from earlier ones, whose files may still arrive.
  return ++fileWaits_;
}

void VScript::leaveFileWait() {
  // Raised without handing the number out, so no pending load holds the current one.
  ++fileWaits_;
  awaitingFile_ = false;
}

std::optional<std::string_view> VScript::runaway(const Statement& statement) const {
  // The first bound that is broken gives the reason. The texts are literals, so the views outlive
  // the call.
  if (run_.statements > kMostStatements) return "2,000,000 statements have run without a wait";
  if (depth_ > kMostNestedResumes) return "200 resumes are running inside one another";
  if (lineList.frontBytes() > kMostBytes) return "functions call one another without end";
  if (statement.text.size() > kLongestStatement) return "the statement is absurdly long";
  if (run_.substitutedBytes > kMostBytes) return "variables grow without end";
  return std::nullopt;
}

Flow VScript::dispatch(const Statement& statement) {
  static const std::unordered_map<std::string_view, Flow (*)(VScript&, const Statement&)> families{
      {"Exit", ScriptExit::analysis},         {"Layer", ScriptLayer::analysis},
      {"Load", ScriptLoad::analysis},         {"Url", ScriptUrl::analysis},
      {"Img", ScriptImg::analysis},           {"Var", ScriptVarlable::analysis},
      {"Button", ScriptButton::analysis},     {"Radio", ScriptRadio::analysis},
      {"ComboBox", ScriptComboBox::analysis}, {"Text", ScriptText::analysis},
      {"Call", ScriptFunction::analysis},     {"Wait", ScriptWait::analysis},
      {"Mark", ScriptMark::analysis},         {"Animation", ScriptAnimation::analysis},
  };
  global.log.trace("VScript: ", statement.text);
  const ArgumentsCheck check(*this, statement, trailingFault(statement));
  // The order decides: a known family wins even if its arguments contain "if", as in "Text.a(if)",
  // and a text of no known family with both "if" and "function" goes to `getIF`.
  if (const auto family = families.find(statement.family); family != families.end())
    return family->second(*this, statement);
  if (VString::contains(statement.text, "if")) return ScriptIF::getIF(*this, statement);
  if (VString::contains(statement.text, "function")) return ScriptFunction::setFunction(*this, statement);
  if (statement.text.starts_with("Halvek")) return router_.analysis(statement);
  return halt(statement, "no such command family");
}

std::string VScript::variable(std::string_view name) const {
  const auto found = scriptArray.varList.find(name);
  return found == scriptArray.varList.end() ? "" : found->second;
}

void VScript::setVariable(std::string_view name, std::optional<std::string> value) {
  if (value) {
    scriptArray.varList.insert_or_assign(std::string(name), std::move(*value));
  } else {
    scriptArray.varList.erase(std::string(name));
  }
}

void VScript::holdFault(const Statement& statement, std::string fault) const {
  // Found by address, not by text, so a statement must stay where it is while its fault is held,
  // and two alike in nested loops do not mix.
  const auto held = std::ranges::find(heldFaults_, &statement, &HeldFault::statement);
  if (held == heldFaults_.end()) {
    heldFaults_.push_back({&statement, std::move(fault)});
  } else if (!VString::contains(held->fault, fault)) {
    // A statement may be checked again by whoever it is passed on to.
    held->fault += "; " + fault;
  }
}

std::optional<std::string> VScript::takeHeldFault(const Statement& statement) const {
  const auto held = std::ranges::find(heldFaults_, &statement, &HeldFault::statement);
  if (held == heldFaults_.end()) return std::nullopt;
  std::string fault = std::move(held->fault);
  heldFaults_.erase(held);
  return fault;
}

std::string VScript::errorLine(const Statement& statement, std::string_view reason) const {
  // What game code makes, the author never wrote: it is quoted as it ran.
  // A statement may run over several lines, and its error line must stay one.
  const std::string shown = VString::replaceAll(
      VString::replaceAll(statement.place.line > 0 ? statement.written : statement.text, "\r", ""), "\n", " ");
  // Takes the fault out of the list, so that the check that held it finds nothing left to report.
  const std::optional<std::string> held = takeHeldFault(statement);
  return fmt::format("{}: {}: {}{}", statement.place.known() ? statement.place.text() : fileName_,
                     shortened(shown, kQuotedLength), held ? *held + "; " : "", reason);
}

Flow VScript::skip(const Statement& statement, std::string_view reason) const {
  global.log.error(errorLine(statement, reason));
  return Flow::Continue;
}

Flow VScript::skipOnce(const Statement& statement, std::string_view reason, std::string_view subject) {
  // A line that carries another fault of the statement, its wrong count say, is new unless that fault was said of the
  // subject before.
  const auto held = std::ranges::find(heldFaults_, &statement, &HeldFault::statement);
  // Without a subject the whole line becomes the key, so the same fault on another line is still
  // logged. With one, later statements about that subject stay silent.
  std::string key = subject.empty() ? "" : std::string(subject);
  // Has to read the held fault before `errorLine` takes it away, after which `held` is no longer
  // valid.
  if (!key.empty() && held != heldFaults_.end()) key += "; " + held->fault;
  const std::string line = errorLine(statement, reason);
  if (key.empty()) key = line;
  if (reported_.insert(std::move(key)).second) global.log.error(line);
  return Flow::Continue;
}

Flow VScript::halt(const Statement& statement, std::string_view reason) const {
  // Changes no pending statement: the loop stops at the returned `Flow::Wait`, and a later
  // `analysis` goes on behind this one.
  skip(statement, fmt::format("{}; the script is halted", reason));
  return Flow::Wait;
}

void VScript::haltOnFile(const Statement& statement, std::string_view path, std::string_view reason) {
  // Nothing comes, so whatever resumes the script next starts a run of its own.
  awaitingFile_ = false;
  halt(statement, fmt::format("{} cannot be loaded: {}", path, reason));
  // The ampersand goes first, or the one that begins the escape for "<" would be escaped a second
  // time.
  const std::string shownPath = VString::replaceAll(VString::replaceAll(path, "&", "&amp;"), "<", "&lt;");
  addLabel(*scriptLayer, std::string(kNoticeHead) + shownPath, kNotice.origin(), kNoticeStyle, kNotice.width)
      ->setBackground(kNoticeColour);
}

}  // namespace varnel
