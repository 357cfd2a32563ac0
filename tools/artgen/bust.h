#pragma once
// Painted heads and head-and-shoulders figures: the officers' portraits and the commanders.
#include <cstdint>
#include <functional>

#include "canvas.h"
#include "figure_shading.h"
#include "geometry.h"

namespace artgen {

enum class Hair { Short, Swept, Slick, Cropped, Receding, Bob, Pixie, Long, Bald };
enum class Neckline { V, Standing, Jacket, Robe };

struct BustStyle {
  Rgb skin = {0.86f, 0.68f, 0.55f};
  Rgb hair = {0.15f, 0.1f, 0.07f};
  Hair hair_cut = Hair::Short;
  float beard = 0;           // 0 none, 0.5 trimmed, 1 full
  bool feminine = false;
  bool ridged_brow = false;  // the Vorrak's bony forehead
  bool alien = false;        // large dark eyes, no brows, a high cranium
  float head_width = 1.0f;   // relative to the usual
  float jaw = 1.0f;          // width of the jaw against the cheeks
  float age = 0;             // 0 young to 1 old: lines by the nose and under the eyes
  Rgb uniform = {0.7f, 0.1f, 0.08f};
  Rgb trim = {0.85f, 0.72f, 0.3f};
  Rgb eyes = {0.2f, 0.25f, 0.35f};
  float light = 1.0f;        // overall light on the figure (dim for night scenes)
  Rgb rim = {0.45f, 0.55f, 0.75f};  // back light along the right-hand edges
  Neckline neckline = Neckline::V;
  int pips = 0;              // rank pips on the collar
  bool shoulder_boards = false;
  std::uint32_t seed = 1;    // strands and texture
};

// Paints the hair behind the head, the neck, then `body` (shoulders and collar, painted
// through the same painter), then the face and the hair in front. The head's centre is at
// `head` and it is `size` pixels high.
void DrawHead(FigurePainter& painter, Vec2 head, float size, const BustStyle& style,
              const std::function<void()>& body);

// A head-and-shoulders figure in uniform, with a back light along its edge. Shoulders reach
// below the head by about 1.2 sizes and run off the bottom of the canvas.
void DrawBust(Canvas& canvas, Vec2 head, float size, const BustStyle& style);

}  // namespace artgen
