#pragma once
// Stylised head-and-shoulders figures: the officers' portraits and the commanders' pictures.
#include "canvas.h"
#include "geometry.h"

namespace artgen {

enum class Hair { Short, Long, Bob, Bald, Receding, Pixie };

struct BustStyle {
  Rgb skin = {0.86f, 0.68f, 0.55f};
  Rgb hair = {0.15f, 0.1f, 0.07f};
  Hair hair_cut = Hair::Short;
  bool beard = false;
  bool feminine = false;
  bool ridged_brow = false;  // the Vorrak's bony forehead
  float head_width = 1.0f;   // relative to the usual
  Rgb uniform = {0.7f, 0.1f, 0.08f};
  Rgb trim = {0.85f, 0.72f, 0.3f};
  Rgb eyes = {0.2f, 0.25f, 0.35f};
  float light = 1.0f;        // overall light on the figure (dim for night scenes)
};

// Draws the bust centred horizontally at cx with the head's centre at head.y, scaled so the
// head is `size` pixels high. Shoulders reach below the head by about 1.2 sizes.
void DrawBust(Canvas& canvas, Vec2 head, float size, const BustStyle& style);

}  // namespace artgen
