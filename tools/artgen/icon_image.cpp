// The program icon's picture: the emblem in white on a red eight-sided badge.
#include "emblem.h"
#include "mask.h"
#include "painters.h"

namespace artgen {

Canvas PaintIconImage(int w, int h) {
  // Painted four times larger and reduced, so the small sizes stay clean.
  constexpr int kScale = 4;
  const int W = w * kScale, H = h * kScale;
  Canvas c(W, H);
  const Vec2 centre{W / 2.0f, H / 2.0f};
  const float r = W / 2.0f;
  const Contour badge = RegularPolygon(centre, r / std::cos(kPi / 8), 8, kPi / 8);
  c.Paint(Mask(W, H).Fill(badge), [&](float x, float y) {
    const float t = Clamp01((x + y) / static_cast<float>(W + H));
    return Mix(Hex(0xFF5A4A), Hex(0x8A0C0C), t);
  });
  const float rim = std::max(static_cast<float>(kScale), W / 16.0f);
  c.Paint(Mask(W, H).Stroke(RegularPolygon(centre, (r - rim / 2) / std::cos(kPi / 8), 8, kPi / 8), rim, true),
          Hex(0x4A0505));
  c.Paint(Mask(W, H).Fill(EmblemShape(centre, r * 0.78f)), Hex(0xFFFFFF));
  return c.Downsampled(kScale);
}

}  // namespace artgen
