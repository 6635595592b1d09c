#include "script/v_script.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include <fmt/format.h>

#include "engine/core/v_string.h"
#include "engine/widgets/v_label.h"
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

namespace varnel {
namespace {

constexpr int kMostStatements = 2'000'000;
constexpr int kMostNestedResumes = 200;
/// The bound on each thing that a script can grow: its open files, its pending calls, and the text that its variables
/// put into the statements of one resume.
constexpr std::size_t kMostBytes = std::size_t{256} << 20;
constexpr std::size_t kMostOpenFiles = 10'000;

/// An error line quotes no more of a statement than this.
constexpr std::size_t kQuotedLength = 200;

constexpr Rect kNotice{40, 200, 720, 0};
constexpr Rgb kNoticeColour = 0x660000;

std::string withoutBlockComments(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    // The slash may be one from before a comment that has just been removed.
    if (text[at] != '*' || !kept.ends_with('/')) {
      kept += text[at];
      continue;
    }
    kept.pop_back();
    at = text.find("*/", at + 1);
    if (at++ == std::string_view::npos) break;
  }
  return kept;
}

std::string withoutLineComments(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  while (!text.empty()) {
    const std::size_t comment = text.find("//");
    kept += text.substr(0, comment);
    text.remove_prefix(std::min(text.find('\n', comment), text.size()));
  }
  return kept;
}

}  // namespace

VScript::VScript(VGlobal& engine, std::shared_ptr<VSprite> layer, GameRouter& router, Variables launchParameters)
    : global(engine), scriptLayer(std::move(layer)), router_(router) {
  scriptArray.layerList.enter("-", scriptLayer);
  scriptArray.varList = std::move(launchParameters);
}

std::string VScript::removeComment(std::string_view text) { return withoutLineComments(withoutBlockComments(text)); }

void VScript::runNested(std::string name, std::string_view text) {
  const std::size_t openBytes =
      (dataList_.empty() ? 0 : dataList_.back().openBytes) + lineList.fileBytes() + lineList.frontBytes();
  if (dataList_.size() == kMostOpenFiles || openBytes > kMostBytes) {
    halt(Statement(name), "scripts have loaded one another without end");
    return;
  }
  std::string statements = removeComment(withoutByteOrderMark(text));
  if (!global.isreading.empty())
    statements.insert(0, fmt::format("Mark.goto({});", std::exchange(global.isreading, "")));
  if (!fileName_.empty()) dataList_.push_back({std::move(fileName_), std::move(lineList), openBytes});
  fileName_ = std::move(name);
  lineList = LineList(std::move(statements));
  analysis();
}

std::optional<std::string> VScript::takeStatement() {
  while (!lineList.empty()) {
    const std::string line = lineList.take();
    if (const std::string_view trimmed = VString::trim(line); !trimmed.empty()) return std::string(trimmed);
  }
  return std::nullopt;
}

std::optional<std::string> VScript::nextStatement() {
  for (;;) {
    if (std::optional<std::string> text = takeStatement()) return text;
    if (dataList_.empty()) return std::nullopt;
    fileName_ = std::move(dataList_.back().name);
    lineList = std::move(dataList_.back().lineList);
    dataList_.pop_back();
  }
}

void VScript::analysis() {
  if (depth_++ == 0) run_ = {};
  while (!run_.stopped && !global.host.exited()) {
    const std::optional<std::string> text = nextStatement();
    if (!text) break;
    const Statement statement(ScriptVarlable::getVarlable(*this, *text));
    ++run_.statements;
    run_.substitutedBytes += statement.text.size() - std::min(statement.text.size(), text->size());
    if (const auto reason = runaway(statement)) {
      halt(statement, *reason);
      run_.stopped = true;
      // The calls that have piled up would stop every later resume as well.
      lineList.clearFront();
    } else if (dispatch(statement) == Flow::Wait) {
      break;
    }
  }
  --depth_;
}

std::optional<std::string_view> VScript::runaway(const Statement& statement) const {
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

std::string VScript::errorLine(const Statement& statement, std::string_view reason) const {
  const std::string_view quoted = std::string_view(statement.text).substr(0, kQuotedLength);
  return fmt::format("{}: {}{}: {}", fileName_, quoted, quoted.size() < statement.text.size() ? "..." : "", reason);
}

Flow VScript::skip(const Statement& statement, std::string_view reason) const {
  global.log.error(errorLine(statement, reason));
  return Flow::Continue;
}

Flow VScript::skipOnce(const Statement& statement, std::string_view reason) {
  const auto [line, isNew] = written_.insert(errorLine(statement, reason));
  if (isNew) global.log.error(*line);
  return Flow::Continue;
}

Flow VScript::halt(const Statement& statement, std::string_view reason) const {
  skip(statement, fmt::format("{}; the script is halted", reason));
  return Flow::Wait;
}

void VScript::haltOnFile(const Statement& statement, std::string_view path, std::string_view reason) {
  halt(statement, fmt::format("{} cannot be loaded: {}", path, reason));
  const std::string shownPath = VString::replaceAll(VString::replaceAll(path, "&", "&amp;"), "<", "&lt;");
  addLabel(*scriptLayer, "读取文件出错：" + shownPath, kNotice.origin(), TextStyle::bold(20), kNotice.width)
      ->setBackground(kNoticeColour);
}

}  // namespace varnel
