#include "bust.h"

#include <cmath>

#include "mask.h"
#include "noise.h"

namespace artgen {
namespace {

// Light from the upper left: a factor from about 0.55 in shadow to 1.15 in the light.
float Lit(float x, float y, Vec2 centre, float size) {
  const float t = ((x - centre.x) * 0.8f + (y - centre.y) * 0.4f) / size;
  return 1.05f - 0.6f * SmoothStep(-0.4f, 0.6f, t);
}

}  // namespace

void DrawBust(Canvas& canvas, Vec2 head, float size, const BustStyle& s) {
  const int w = canvas.width(), h = canvas.height();
  const float u = size / 2;  // half the head height
  const float hw = u * 0.78f * s.head_width;
  auto shade = [&](Rgb base, Vec2 centre) {
    return [=](float x, float y) { return base * (Lit(x, y, centre, size) * s.light); };
  };

  // Long hair falls behind the shoulders.
  if (s.hair_cut == Hair::Long) {
    Mask back(w, h);
    back.Fill(RoundedRect(head.x - hw * 1.25f, head.y - u * 0.9f, hw * 2.5f, u * 2.9f, hw));
    canvas.Paint(back, shade(s.hair * 0.8f, head));
  }
  // Shoulders and uniform, with an open collar and trim.
  const float sy = head.y + u * 1.35f;
  Contour shoulders = {{head.x - u * 2.3f, static_cast<float>(h) + 2}, {head.x - u * 2.1f, sy + u * 0.6f},
                       {head.x - u * 1.3f, sy}, {head.x + u * 1.3f, sy}, {head.x + u * 2.1f, sy + u * 0.6f},
                       {head.x + u * 2.3f, static_cast<float>(h) + 2}};
  const Vec2 chest{head.x, sy + u};
  canvas.Paint(Mask(w, h).Fill(shoulders), shade(s.uniform, chest));
  // Neck.
  canvas.Paint(Mask(w, h).Fill(Rect(head.x - hw * 0.45f, head.y + u * 0.5f, hw * 0.9f, u * 1.0f)), shade(s.skin * 0.8f, head));
  // Collar: a V of trim around the neck.
  Mask collar(w, h);
  collar.Stroke({{head.x - u * 0.75f, sy - u * 0.05f}, {head.x, sy + u * 0.6f}, {head.x + u * 0.75f, sy - u * 0.05f}}, u * 0.16f);
  canvas.Paint(collar, shade(s.trim, chest));
  // A badge on the chest.
  canvas.Paint(Mask(w, h).Fill(RegularPolygon({head.x - u * 0.95f, sy + u * 0.75f}, u * 0.14f, 4, kPi / 4)), s.trim * s.light);
  // Shoulder seams.
  Mask seam(w, h);
  seam.Stroke({{head.x - u * 1.5f, sy + u * 0.1f}, {head.x - u * 1.7f, static_cast<float>(h)}}, u * 0.06f);
  seam.Stroke({{head.x + u * 1.5f, sy + u * 0.1f}, {head.x + u * 1.7f, static_cast<float>(h)}}, u * 0.06f);
  canvas.Paint(seam, s.uniform * 0.5f, 0.8f);

  // Ears and head.
  for (float side : {-1.0f, 1.0f})
    canvas.Paint(Mask(w, h).Fill(Ellipse({head.x + side * hw * 0.98f, head.y + u * 0.05f}, hw * 0.16f, u * 0.22f)),
                 shade(s.skin * 0.9f, head));
  Contour face;
  for (int i = 0; i < 64; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / 64.0f;
    const float lower = std::sin(a) > 0 ? 1.0f - 0.18f * std::sin(a) * std::sin(a) * (s.feminine ? 1.3f : 1.0f) : 1.0f;
    face.push_back({head.x + hw * std::cos(a) * lower, head.y + u * std::sin(a) * (std::sin(a) > 0 ? 1.08f : 1.0f)});
  }
  canvas.Paint(Mask(w, h).Fill(face), shade(s.skin, head));
  if (s.ridged_brow) {
    Mask ridges(w, h);
    for (int i = 0; i < 4; ++i) {
      const float y = head.y - u * (0.35f + 0.14f * static_cast<float>(i));
      ridges.Stroke(Arc({head.x, y + u * 0.5f}, hw * 0.7f, -kPi * 0.8f, -kPi * 0.2f, 16), u * 0.07f);
    }
    canvas.Paint(ridges, s.skin * (0.45f * s.light), 0.9f);
  }

  // Beard over the jaw.
  if (s.beard) {
    Mask beard(w, h);
    beard.Fill(face);
    beard.Subtract(Mask(w, h).Fill(Rect(head.x - hw * 1.2f, head.y - u * 1.2f, hw * 2.4f, u * 1.38f)));
    beard.Subtract(Mask(w, h).Fill(Ellipse({head.x, head.y + u * 0.52f}, hw * 0.32f, u * 0.1f)));
    canvas.Paint(beard, shade(s.hair * 1.05f, head));
  }
  // Eyes, brows, nose and mouth.
  for (float side : {-1.0f, 1.0f}) {
    const Vec2 eye{head.x + side * hw * 0.4f, head.y - u * 0.05f};
    canvas.Paint(Mask(w, h).Fill(Ellipse(eye, hw * 0.17f, u * 0.07f)), Hex(0xEDE6DE) * s.light);
    canvas.Paint(Mask(w, h).Fill(Circle(eye, u * 0.065f, 16)), s.eyes * s.light);
    Mask brow(w, h);
    brow.Stroke({{eye.x - side * hw * 0.18f, eye.y - u * 0.16f}, {eye.x + side * hw * 0.2f, eye.y - u * 0.2f}}, u * 0.07f);
    canvas.Paint(brow, (s.hair_cut == Hair::Bald ? s.skin * 0.5f : s.hair * 0.9f) * s.light);
  }
  Mask nose(w, h);
  nose.Stroke({{head.x + hw * 0.02f, head.y}, {head.x + hw * 0.1f, head.y + u * 0.3f}, {head.x - hw * 0.06f, head.y + u * 0.33f}}, u * 0.05f);
  canvas.Paint(nose, s.skin * (0.6f * s.light), 0.7f);
  Mask mouth(w, h);
  mouth.Stroke({{head.x - hw * 0.25f, head.y + u * 0.55f}, {head.x + hw * 0.25f, head.y + u * 0.55f}}, u * 0.06f);
  canvas.Paint(mouth, (s.feminine ? Hex(0xA8404A) : s.skin * 0.5f) * s.light, 0.9f);

  // Hair on top.
  Mask hair(w, h);
  switch (s.hair_cut) {
    case Hair::Bald:
      break;
    case Hair::Receding:
      hair.Fill(Ellipse({head.x, head.y - u * 0.25f}, hw * 1.06f, u * 0.85f));
      hair.Subtract(Mask(w, h).Fill(Ellipse({head.x, head.y + u * 0.05f}, hw * 0.92f, u * 0.95f)));
      hair.Subtract(Mask(w, h).Fill(Ellipse({head.x, head.y - u * 0.95f}, hw * 0.55f, u * 0.35f)));
      break;
    case Hair::Short:
    case Hair::Pixie:
      hair.Fill(Ellipse({head.x, head.y - u * 0.3f}, hw * 1.08f, u * 0.82f));
      hair.Subtract(Mask(w, h).Fill(Ellipse({head.x + hw * 0.1f, head.y + u * 0.12f}, hw * 0.95f, u * 0.82f)));
      if (s.hair_cut == Hair::Pixie)  // a swept fringe
        hair.Fill(Contour{{head.x - hw * 0.9f, head.y - u * 0.6f}, {head.x + hw * 0.6f, head.y - u * 0.75f}, {head.x + hw * 0.1f, head.y - u * 0.35f}});
      break;
    case Hair::Bob:
    case Hair::Long:
      hair.Fill(Ellipse({head.x, head.y - u * 0.2f}, hw * 1.18f, u * 0.95f));
      hair.Fill(RoundedRect(head.x - hw * 1.18f, head.y - u * 0.2f, hw * 2.36f, u * (s.hair_cut == Hair::Bob ? 0.9f : 1.6f), hw * 0.3f));
      hair.Subtract(Mask(w, h).Fill(Ellipse({head.x, head.y + u * 0.3f}, hw * 0.86f, u * 0.95f)));
      break;
  }
  // Strands catch the light.
  canvas.Paint(hair, [&](float x, float y) {
    const float strand = 0.8f + 0.35f * Fbm(x * 0.9f / u * 4.0f, y * 0.15f / u * 4.0f, 77u, 3);
    return s.hair * (Lit(x, y, head, size) * strand * s.light);
  });
}

}  // namespace artgen
