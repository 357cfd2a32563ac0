// The empire selection's commander pictures and the command screen's player emblem.
#include <cmath>

#include "bust.h"
#include "emblem.h"
#include "light.h"
#include "mask.h"
#include "painters.h"
#include "starfield.h"

namespace artgen {
namespace {

constexpr int kSuper = 2;

}  // namespace

Canvas PaintCommanderAccord(int w, int h) {
  const int W = w * kSuper, H = h * kSuper;
  Canvas c(W, H, Hex(0x1A1E28));
  // A tall window onto the stars behind the officer.
  Canvas window(static_cast<int>(W * 0.8f), static_cast<int>(H * 0.62f));
  AddStarfield(window, 601u, {0.8f, 1.0f, 0.03f});
  c.Place(window, static_cast<int>(W * 0.1f), static_cast<int>(H * 0.06f));
  Mask frame(W, H);
  frame.Stroke(Rect(W * 0.1f, H * 0.06f, W * 0.8f, H * 0.62f), W * 0.03f, true);
  frame.Stroke({{W * 0.5f, H * 0.06f}, {W * 0.5f, H * 0.68f}}, W * 0.02f);
  c.Paint(frame, Hex(0x4A5060));
  DrawBust(c, {W * 0.48f, H * 0.22f}, H * 0.17f,
           {.skin = Hex(0xDDB092), .hair = Hex(0x3A2818), .hair_cut = Hair::Short, .uniform = Hex(0xA81C16),
            .trim = Hex(0xD8B048)});
  // The rail he leans on, with his hands on it.
  c.Paint(Mask(W, H).Fill(Rect(0, H * 0.62f, static_cast<float>(W), H * 0.035f)), Hex(0xB8BCC4));
  c.Paint(Mask(W, H).Fill(Rect(0, H * 0.655f, static_cast<float>(W), H * 0.012f)), Hex(0x50545C));
  for (float side : {-1.0f, 1.0f})
    c.Paint(Mask(W, H).Fill(Ellipse({W * 0.48f + side * W * 0.22f, H * 0.625f}, W * 0.05f, H * 0.018f)), Hex(0xDDB092));
  return c.Downsampled(kSuper);
}

Canvas PaintCommanderVorrak(int w, int h) {
  const int W = w * kSuper, H = h * kSuper;
  Canvas c(W, H);
  c.Shade([&](float x, float y) { return Mix(Hex(0x3A1A10), Hex(0x080404), Length(Vec2{x / W - 0.5f, y / H - 0.3f})); });
  // The blade held across the body, behind the arm.
  Mask blade(W, H);
  blade.Fill(Contour{{W * 0.15f, H * 0.95f}, {W * 0.82f, H * 0.08f}, {W * 0.9f, H * 0.1f}, {W * 0.22f, H * 0.97f}});
  c.Paint(blade, [&](float x, float y) { return Mix(Hex(0xE8ECF0), Hex(0x6A6E78), Clamp01((x + y * 0.7f) / (W * 1.6f))); });
  c.Paint(Mask(W, H).Fill(Rect(W * 0.2f, H * 0.86f, W * 0.1f, H * 0.02f)), Hex(0x6A5030));
  DrawBust(c, {W * 0.5f, H * 0.2f}, H * 0.17f,
           {.skin = Hex(0xA87A5A), .hair = Hex(0x2A1A10), .hair_cut = Hair::Long, .beard = true, .ridged_brow = true,
            .head_width = 1.1f, .uniform = Hex(0x2A2624), .trim = Hex(0x8A7050), .eyes = Hex(0x6A3A10), .light = 0.85f});
  // Armour plates on the chest.
  Mask plates(W, H);
  for (int i = 0; i < 4; ++i) plates.Stroke({{W * 0.3f, H * (0.45f + 0.08f * i)}, {W * 0.7f, H * (0.45f + 0.08f * i)}}, 2.0f);
  c.Paint(plates, Hex(0x6A6050), 0.8f);
  return c.Downsampled(kSuper);
}

Canvas PaintCommanderSelvani(int w, int h) {
  const int W = w * kSuper, H = h * kSuper;
  Canvas c(W, H);
  c.Shade([&](float, float y) { return Mix(Hex(0x201030), Hex(0x06020A), y / H); });
  // The emblem above the throne.
  const Vec2 mark{W * 0.5f, H * 0.12f};
  AddGlow(c, mark, W * 0.12f, Hex(0x8A40C0) * 0.5f, 0.5f);
  c.Paint(Mask(W, H).Fill(EmblemShape(mark, W * 0.14f)), Hex(0xE0C060));
  // The throne's high back and arms.
  c.Paint(Mask(W, H).Fill(Contour{{W * 0.22f, H * 0.95f}, {W * 0.26f, H * 0.28f}, {W * 0.5f, H * 0.22f}, {W * 0.74f, H * 0.28f}, {W * 0.78f, H * 0.95f}}),
          [&](float x, float) { return Mix(Hex(0x5A4A3A), Hex(0x1A140E), Clamp01((x - W * 0.22f) / (W * 0.56f))); });
  // The commander in a dark red cloak.
  DrawBust(c, {W * 0.5f, H * 0.38f}, H * 0.13f,
           {.skin = Hex(0xC8B0D0), .hair = Hex(0x1A1018), .hair_cut = Hair::Receding, .head_width = 0.9f,
            .uniform = Hex(0x5A0A12), .trim = Hex(0xC8A040), .eyes = Hex(0x6A20A0)});
  c.Paint(Mask(W, H).Fill(Rect(W * 0.16f, H * 0.72f, W * 0.68f, H * 0.05f)), Hex(0x3A2C20));
  c.Paint(Mask(W, H).Fill(Rect(W * 0.1f, H * 0.94f, W * 0.8f, H * 0.06f)), Hex(0x2A1E16));
  return c.Downsampled(kSuper);
}

Canvas PaintPlayerEmblem(int w, int h) {
  const int W = w * kSuper, H = h * kSuper;
  Canvas c(W, H);
  const Vec2 centre{W / 2.0f, H / 2.0f};
  const float r = std::min(W, H) * 0.47f;
  Canvas stars(W, H);
  AddStarfield(stars, 611u, {1.0f, 1.0f, 0.03f});
  Mask disc(W, H);
  disc.Fill(Circle(centre, r, 128));
  c.Paint(disc, [&](float x, float y) {
    const Rgb sky = Mix(Hex(0x101A3A), Hex(0x02040A), Length(Vec2{x, y} - centre) / r);
    return sky + stars.at(static_cast<int>(x), static_cast<int>(y));
  });
  // Metal rim and the emblem in polished metal.
  c.Paint(Mask(W, H).Stroke(Circle(centre, r - 3, 128), 6, true), [&](float, float y) {
    return Mix(Hex(0xF0F2F6), Hex(0x4A4E58), Clamp01((y - (centre.y - r)) / (2 * r)));
  });
  Mask mark(W, H);
  mark.Fill(EmblemShape(centre, r * 0.82f));
  Mask shadow = mark;
  shadow.Blur(3);
  c.Paint(shadow, Rgb{}, 0.7f);
  c.Paint(mark, [&](float x, float y) {
    const float t = Clamp01(((x - centre.x) + (y - centre.y)) / (2 * r) + 0.5f);
    const float band = 0.5f + 0.5f * std::cos(t * 9.0f);
    return Mix(Hex(0xFAFCFF), Hex(0x5A6070), t) * (0.8f + 0.25f * band);
  });
  return c.Downsampled(kSuper);
}

}  // namespace artgen
