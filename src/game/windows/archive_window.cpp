/*
 * Lists five save slots and lets the player load from them or save into them. show() builds one
 * row per slot, and the listener of each button carries the slot number back to readGame() or
 * saveGame(). The labels kept in systemArray_ let showName() rewrite a row after a save without
 * rebuilding the window. A load or save that fails opens a notice instead.
 */
#include "game/windows/archive_window.h"

#include <fmt/format.h>

#include "game/saves/script_halvek_save.h"

namespace varnel {
namespace {

constexpr std::array<std::string_view, VHalvekWindwoArchive::kSlotCount> kTitles{"存档一：", "存档二：", "存档三：",
                                                                                 "存档四：", "存档五："};

constexpr double kSlotStep = 80;
constexpr Rect kFrame{20, 70, 740, 70};
constexpr Point kLabel{30, 80};
constexpr Point kReadButton{650, 80};
constexpr Point kSaveButton{700, 80};
constexpr TextStyle kLabelStyle = TextStyle::plain(18);

// Slots count from 0 but names from 1: slot 0 gives "save1" here and "save1.svf" in fileName().
// Reading takes the file name, while saving is handed the bare name.
std::string slotName(std::size_t slot) { return fmt::format("save{}", slot + 1); }
std::string fileName(std::size_t slot) { return slotName(slot) + ".svf"; }

}  // namespace

void VHalvekWindwoArchive::show(std::string_view mode) {
  const bool reads = mode.empty() || mode == "read";
  const bool saves = mode.empty() || mode == "save";

  coverStage();
  for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
    // Shifts the whole row: slot 2 moves it down by 160, so its frame begins at y = 230.
    const Point top{0, kSlotStep * slot};
    const std::optional<SaveFile> saved = game.hooks.readGame(fileName(slot), game.script.variable("savepath"));
    setBox(kFrame + top);
    // The label starts empty and must be stored before showName(), which writes through
    // systemArray_[slot].
    systemArray_[slot] = addLabel(*this, "", kLabel + top, kLabelStyle);
    showName(slot, saved ? saved->saveName : "空");
    // A slot in which no save was found gets no read button, whatever the mode.
    if (reads && saved) addSlotButton("read", kReadButton + top, [this, slot] { readGame(slot); });
    if (saves) addSlotButton("save", kSaveButton + top, [this, slot] { saveGame(slot); });
  }
  setBox(kStage);
  addCloseButton(mode == "save");
}

void VHalvekWindwoArchive::showName(std::size_t slot, std::string_view saveName) {
  systemArray_[slot]->setHtmlText(kLabelStyle.html(fmt::format("{}{}", kTitles[slot], saveName)));
}

void VHalvekWindwoArchive::addSlotButton(std::string_view picture, Point at, Listener released) {
  const auto button = std::make_shared<VButton>(game.pictures.img(picture));
  button->filters = {GlowFilter{}};
  addButton(*this, button, at, std::move(released));
}

void VHalvekWindwoArchive::readGame(std::size_t slot) {
  // A game that loads clears the script layer, and this window with it.
  if (!ScriptHalvekSave::readGameAsFile(game, fileName(slot))) showNotice(game, "读取失败");
}

void VHalvekWindwoArchive::saveGame(std::size_t slot) {
  if (const auto saveName = ScriptHalvekSave::saveGameAsFile(game, slotName(slot))) {
    showName(slot, *saveName);
  } else {
    showNotice(game, "保存失败");
  }
}

}  // namespace varnel
