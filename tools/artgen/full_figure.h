#pragma once
// Full-length painted figures for the empire selection: a uniformed body with arms and legs
// posed by a few joints, the head of the bust painter on top.
#include <functional>

#include "bust.h"

namespace artgen {

struct Pose {
  Vec2 elbows[2];   // left and right as seen
  Vec2 hands[2];
  Vec2 hips[2];
  Vec2 knees[2];
  Vec2 feet[2];
  float hem = 0;    // canvas row where the jacket ends
  Rgb trousers = {0.06f, 0.06f, 0.07f};
  Rgb boots = {0.03f, 0.03f, 0.035f};
  bool armour = false;  // plates on shoulders, chest and shins
  Rgb cloak{};          // a cloak from the shoulders to the floor; black for none
  // Painted after the arms and before the hands: what the figure holds.
  std::function<void(FigurePainter&)> held;
};

void DrawFullFigure(Canvas& canvas, Vec2 head, float size, const BustStyle& style, const Pose& pose);

}  // namespace artgen
