#pragma once
// The stacking order of the elements within a screen, which both drawing and hit
// testing follow, so what the player sees on top is what takes the click.
#include "framework/element_def.h"

namespace zerathon {

// Layers back to front: filled shapes; labels; unfilled shapes and lines; picture boxes
// and text entries. Within a layer, later elements lie above earlier ones.
inline constexpr int kStackingLayers = 4;
int StackingLayer(const ElementDef& def);

// Labels, picture boxes and text entries receive clicks; shapes and lines let them
// through to the screen.
bool ReceivesClicks(ElementKind kind);

}  // namespace zerathon
