#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/display/v_display.h"
#include "engine/widgets/v_button.h"
#include "engine/widgets/v_label.h"
#include "engine/widgets/v_scrollbar.h"
#include "game/state/v_halvek_object.h"

namespace varnel {

constexpr Rgb kBlack = 0x000000;
constexpr Rgb kWhite = 0xFFFFFF;
constexpr Rgb kLightGrey = 0xCCCCCC;

/// How dark a window makes what lies beneath it, unless it has a shade of its own.
constexpr double kUsualDimming = 0.7;

/// A fill with the broad border that overlays and panels have.
constexpr Ink wash(Rgb colour, double alpha = 1) { return Ink::filled(colour, alpha, 5); }

/// Darkens the whole stage, so that nothing beneath `screen` can be touched.
void dimStage(Container& screen, double alpha = kUsualDimming);

/// Adds an opaque framed panel.
void addPanel(VHalvekObject& game, Container& parent, const Rect& place);

/// Adds a button that acts when the pointer is released on it.
std::shared_ptr<VButton> addButton(Container& parent, std::shared_ptr<VButton> button, Point at, Listener released);

/// A button with a white label.
std::shared_ptr<VButton> labelledButton(std::string_view label, const BitmapPtr& up);

/// Adds a view onto `list` that scrolls up and down only.
std::shared_ptr<VScrollbar> addScrollView(VHalvekObject& game, Container& parent, std::shared_ptr<VSprite> list,
                                          const Rect& view, int barWidth = 20);

/// Which of `count` rows of that height lies under the pointer, if any.
std::optional<std::size_t> rowUnderPointer(const Stage& stage, const DisplayObject& list, double rowHeight,
                                           std::size_t count);

}  // namespace varnel
