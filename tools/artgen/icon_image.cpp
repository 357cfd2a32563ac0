// The program icon's picture: the emblem in white on a red eight-sided badge.
#include "emblem.h"
#include "mask.h"
#include "painters.h"

namespace artgen {
namespace {

// Painted four times larger and reduced, so the small sizes stay clean.
constexpr int kScale = 4;

Contour Badge(Vec2 centre, float radius) { return RegularPolygon(centre, radius / std::cos(kPi / 8), 8, kPi / 8); }

}  // namespace

Canvas PaintIconImage(int w, int h) {
  const int W = w * kScale, H = h * kScale;
  Canvas c(W, H);
  const Vec2 centre{W / 2.0f, H / 2.0f};
  const float r = W / 2.0f;
  c.Paint(Mask(W, H).Fill(Badge(centre, r)), [&](float x, float y) {
    const float t = Clamp01((x + y) / static_cast<float>(W + H));
    return Mix(Hex(0xFF5A4A), Hex(0x8A0C0C), t);
  });
  const float rim = std::max(static_cast<float>(kScale), W / 16.0f);
  c.Paint(Mask(W, H).Stroke(Badge(centre, r - rim / 2), rim, true), Hex(0x4A0505));
  c.Paint(Mask(W, H).Fill(EmblemShape(centre, r * 0.78f)), Hex(0xFFFFFF));
  return c.Downsampled(kScale);
}

Canvas PaintIconCoverage(int w, int h) {
  const int W = w * kScale, H = h * kScale;
  Canvas c(W, H);
  c.Paint(Mask(W, H).Fill(Badge({W / 2.0f, H / 2.0f}, W / 2.0f)), Hex(0xFFFFFF));
  return c.Downsampled(kScale);
}

}  // namespace artgen
