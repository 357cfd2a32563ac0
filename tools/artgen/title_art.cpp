// The title screen's battle on black: a large grey starship above, an orange flare, two green warships below.
#include <cmath>

#include "light.h"
#include "mask.h"
#include "nebula.h"
#include "noise.h"
#include "painters.h"
#include "ship_design.h"
#include "starfield.h"

namespace artgen {
namespace {

// Turns a design by an angle about its middle and places it in a box.
ShipDesign Placed(const ShipDesign& ship, float angle, float x, float y, float w, float h) {
  const float ca = std::cos(angle), sa = std::sin(angle);
  const ShipDesign turned = Projected(ship, [=](Vec2 p) {
    const Vec2 q{p.x - 0.5f, p.y};
    return Vec2{q.x * ca - q.y * sa, q.x * sa + q.y * ca};
  });
  return Projected(turned, FitInto(turned, x, y, w, h, 0));
}

void Beam(Canvas& c, Vec2 from, Vec2 to, Rgb color) {
  Mask core(c.width(), c.height());
  core.Stroke({from, to}, 1.4f);
  Mask glow = core;
  glow.Blur(3, 2);
  c.Glow(glow, color * 1.5f);
  c.Glow(core, Hex(0xFFFFFF) * 0.8f);
}

}  // namespace

Canvas PaintTitleArt(int w, int h) {
  Canvas c(w, h);
  // The battle is fought on black: only a few faint stars behind it.
  AddStarfield(c, 501u, {0.12f, 0.35f, 0.0f});
  const Vec2 flare{w * 0.5f, h * 0.5f};
  // The flare: a tight burst of fire with a white-hot heart, debris thrown outwards;
  // it fades fast so the sky around it stays black.
  AddNebula(c, {.seed = 503u, .scale = 0.04f, .warp = 1.2f, .brightness = 2.2f, .contrast = 1.0f,
                .color = Ramp{{0.0f, Hex(0x000000)}, {0.3f, Hex(0x5A1000)}, {0.6f, Hex(0xE05A10)}, {0.85f, Hex(0xFFB040)},
                              {1.0f, Hex(0xFFF4D0)}},
                .shape = [&](float x, float y) { return std::exp(-Length(Vec2{x, y} - flare) / (w * 0.045f)); }});
  AddGlow(c, flare, w * 0.03f, Hex(0xFFD080) * 1.6f, 1.0f);
  AddSpikes(c, flare, w * 0.4f, Hex(0xFFB060) * 2.0f, 6, 0.2f);
  Random rng(504u);
  for (int i = 0; i < 80; ++i) {
    const float a = rng.Range(0, 2 * kPi), r = w * 0.05f + w * 0.2f * std::pow(rng.Unit(), 1.5f);
    AddPoint(c, flare + Vec2{std::cos(a), std::sin(a)} * r, Hex(0xFFB870) * rng.Range(0.3f, 1.2f));
  }
  // The large grey starship at the top, angled down across the picture.
  const ShipDesign flagship = Placed(ZenithPlan(), 0.08f, w * 0.04f, h * 0.03f, w * 0.82f, h * 0.3f);
  DrawShadedShip(c, flagship);
  // Two dark green warships below, closing in from either side.
  const HullPaint green{.light = Hex(0x5A8A4A), .dark = Hex(0x0A1A0A), .engine = Hex(0x80FF60), .light_angle = -1.8f};
  const ShipDesign left = Placed(RaiderPlan(), -2.3f, w * 0.04f, h * 0.6f, w * 0.4f, h * 0.36f);
  const ShipDesign right = Placed(RaiderPlan(), -0.9f, w * 0.52f, h * 0.62f, w * 0.36f, h * 0.34f);
  Beam(c, left.windows[0], {w * 0.42f, h * 0.2f}, Hex(0x40FF40));
  Beam(c, {w * 0.7f, h * 0.2f}, right.windows[1], Hex(0xFF8030));
  DrawShadedShip(c, left, green);
  DrawShadedShip(c, right, green);
  return c;
}

}  // namespace artgen
