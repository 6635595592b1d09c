#pragma once

#include "art/figures/head/head_brush.h"
#include "art/figures/look.h"

namespace varnel::art {

/// Skin in shadow, which is redder than cloth would be.
constexpr Colour shadowOn(Colour skin) { return mix(skin, rgb(0x9c4a3c), 0.27); }

Path faceOutline(const Features& features);

/// The bare head, with its ears.
void paintSkin(const HeadBrush& brush, const Look& look);

/// Eyes, nose, mouth, beard and the marks of age.
void paintFeatures(const HeadBrush& brush, const Look& look);

/// Brows carry the expression, so they go on last, over any fringe.
void paintBrows(const HeadBrush& brush, const Look& look);

}  // namespace varnel::art
