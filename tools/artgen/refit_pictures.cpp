// The refit shop's three upgrades, each a piece of equipment on a blue ground.
#include <cmath>

#include "light.h"
#include "mask.h"
#include "noise.h"
#include "painters.h"

namespace artgen {
namespace {

// Deep blue ground with a faint grid, brighter in the middle.
Canvas BlueGround(int w, int h) {
  Canvas c(w, h);
  c.Shade([&](float x, float y) {
    const float d = Length(Vec2{x / w - 0.5f, y / h - 0.55f});
    const float grid = (std::fmod(x, 9.0f) < 1.0f || std::fmod(y, 9.0f) < 1.0f) ? 1.12f : 1.0f;
    return Mix(Hex(0x2A5AB8), Hex(0x081840), Clamp01(d * 1.6f)) * grid;
  });
  return c;
}

// Grey metal lit from the upper left across the box x0..x1.
auto Metal(float x0, float x1) {
  return [=](float x, float y) {
    const float t = Clamp01((x - x0) / (x1 - x0));
    return Mix(Hex(0xD8DCE2), Hex(0x3A3E48), t * 0.85f) * (0.92f + 0.16f * Fbm(x * 0.3f, y * 0.3f, 5u, 2));
  };
}

}  // namespace

Canvas PaintRefitTorpedo(int w, int h) {
  Canvas c = BlueGround(w, h);
  // Launcher housing with a long barrel to the right.
  c.Paint(Mask(w, h).Fill(RoundedRect(w * 0.1f, h * 0.35f, w * 0.38f, h * 0.42f, 5)), Metal(w * 0.1f, w * 0.48f));
  c.Paint(Mask(w, h).Fill(Rect(w * 0.46f, h * 0.44f, w * 0.3f, h * 0.2f)), [&](float x, float y) {
    const float t = std::fabs(y - h * 0.54f) / (h * 0.1f);
    return Mix(Hex(0xC8CCD4), Hex(0x3A3E48), t) * (0.95f + 0.05f * std::sin(x));
  });
  c.Paint(Mask(w, h).Stroke(Rect(w * 0.14f, h * 0.42f, w * 0.16f, h * 0.12f), 1.0f, true), Hex(0x202428));
  // Orange glow at the muzzle and a torpedo leaving it.
  AddGlow(c, {w * 0.78f, h * 0.54f}, 4.0f, Hex(0xFF8A20) * 1.4f, 0.8f);
  AddGlow(c, {w * 0.9f, h * 0.5f}, 2.5f, Hex(0xFFC060) * 1.6f, 0.6f);
  AddSpikes(c, {w * 0.9f, h * 0.5f}, 8, Hex(0xFFD080) * 1.5f, 4, 0.3f);
  return c;
}

Canvas PaintRefitBlaster(int w, int h) {
  Canvas c = BlueGround(w, h);
  const float y = h * 0.5f;
  // The emitter: a ribbed cylinder with a focusing cone.
  c.Paint(Mask(w, h).Fill(Rect(w * 0.08f, y - h * 0.16f, w * 0.3f, h * 0.32f)), [&](float x, float yy) {
    const float t = std::fabs(yy - y) / (h * 0.16f);
    const float rib = std::fmod(x, 5.0f) < 1.2f ? 0.7f : 1.0f;
    return Mix(Hex(0xD0D4DC), Hex(0x30343C), t) * rib;
  });
  c.Paint(Mask(w, h).Fill(Contour{{w * 0.38f, y - h * 0.16f}, {w * 0.48f, y - h * 0.06f}, {w * 0.48f, y + h * 0.06f}, {w * 0.38f, y + h * 0.16f}}),
          [&](float, float yy) { return Mix(Hex(0xB8BCC4), Hex(0x282C34), std::fabs(yy - y) / (h * 0.16f)); });
  // The beam.
  Mask beam(w, h);
  beam.Stroke({{w * 0.48f, y}, {static_cast<float>(w), y}}, 2.2f);
  Mask glow = beam;
  glow.Blur(3, 2);
  c.Glow(glow, Hex(0x40A0FF) * 2.0f);
  c.Glow(beam, Hex(0xE0F0FF));
  AddGlow(c, {w * 0.49f, y}, 3.0f, Hex(0xA0D0FF) * 1.5f, 0.6f);
  return c;
}

Canvas PaintRefitShield(int w, int h) {
  Canvas c = BlueGround(w, h);
  const Vec2 centre{w * 0.5f, h * 0.6f};
  const float r = h * 0.3f;
  // An eight-sided generator seen a little from above: a body and a lighter top face.
  Contour top = RegularPolygon({centre.x, centre.y - r * 0.5f}, r, 8, kPi / 8);
  for (Vec2& p : top) p.y = centre.y - r * 0.5f + (p.y - (centre.y - r * 0.5f)) * 0.4f;
  Contour body;
  for (Vec2 p : top) body.push_back(p);
  Mask sides(w, h);
  sides.Fill(Rect(centre.x - r * 0.924f, centre.y - r * 0.5f, r * 1.848f, r * 1.0f));
  sides.Fill(Ellipse({centre.x, centre.y + r * 0.5f}, r * 0.924f, r * 0.37f));
  c.Paint(sides, [&](float x, float) {
    const float facet = std::floor((x - centre.x + r) / (r * 0.5f));
    return Mix(Hex(0xA8ACB4), Hex(0x2A2E36), Clamp01(facet / 4.0f));
  });
  c.Paint(Mask(w, h).Fill(body), Metal(centre.x - r, centre.x + r));
  // The cyan light on top.
  AddGlow(c, {centre.x, centre.y - r * 0.75f}, 3.5f, Hex(0x40FFF0) * 1.4f, 0.9f);
  AddGlow(c, {centre.x, centre.y - r * 0.75f}, 1.2f, Hex(0xE0FFFF), 0.2f);
  return c;
}

}  // namespace artgen
