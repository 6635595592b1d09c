#pragma once

#include <filesystem>

namespace varnel::art {

// Each of these writes its pictures into the folder given, under the names by which the game asks for them.

/// The pieces of the box frame, the speech box, buttons and tabs.
void drawPanels(const std::filesystem::path& folder);
/// The side buttons, and the icons of menus and values.
void drawIcons(const std::filesystem::path& folder);
/// The characters of the numbers that float over a battle.
void drawNumerals(const std::filesystem::path& folder);
void drawItemIcons(const std::filesystem::path& folder);
/// The icons of strategies, and the signs of statuses.
void drawStrategyIcons(const std::filesystem::path& folder);
/// The animations of strategies.
void drawEffects(const std::filesystem::path& folder);
/// What stands or plays on a battle map.
void drawStageObjects(const std::filesystem::path& folder);

}  // namespace varnel::art
