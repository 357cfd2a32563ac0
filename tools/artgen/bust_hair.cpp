// Hair: the shapes of each cut and their painting with volume, strands and sheen.
#include <algorithm>
#include <cmath>

#include "bust_parts.h"
#include "noise.h"

namespace artgen {
namespace {

// The bare face below the hairline: from one temple over the forehead to the other, then
// down past the chin. `left` and `right` are the hairline's heights at either side of the
// forehead; tufts > 0 makes the edge of a fringe ragged.
Contour FaceWindow(const HeadFrame& f, float left, float right, float temple_x, float temple_y, int tufts = 0) {
  // The polygon starts 3u below the centre at the left temple, rises to temple height, crosses the
  // forehead as a cubic, and drops back to 3u below at the right. Subtracting it from a hair cap
  // leaves hair only above and beside the face.
  const Vec2 c = f.c;
  const float u = f.u, hw = f.hw;
  Contour w = {{c.x - temple_x * hw, c.y + u * 3}, {c.x - temple_x * hw, temple_y}};
  const Vec2 p0{c.x - temple_x * hw, temple_y}, p3{c.x + temple_x * hw, temple_y};
  // The cubic's midpoint is (2T + 3(p1.y + p2.y))/8 for temple height T. Solving the control
  // heights this way puts that midpoint at the mean of left and right, so equal values give a
  // hairline crown exactly there.
  const Vec2 p1{c.x - temple_x * hw * 0.9f, (left - 0.25f * temple_y) / 0.75f};
  const Vec2 p2{c.x + temple_x * hw * 0.9f, (right - 0.25f * temple_y) / 0.75f};
  Contour arc;
  AppendCubic(arc, p0, p1, p2, p3, 32);
  if (tufts > 0) {
    // Alternate points dip down as locks falling over the forehead.
    for (std::size_t i = 4; i + 4 < arc.size(); ++i)
      if ((i / (arc.size() / static_cast<std::size_t>(tufts))) % 2 == 1) arc[i].y += u * 0.1f, arc[i].x += u * 0.05f;
  }
  w.insert(w.end(), arc.begin(), arc.end());
  w.push_back({c.x + temple_x * hw, c.y + u * 3});
  return w;
}

Mask Cap(const FigurePainter& p, Vec2 centre, float rx, float ry) {
  Mask m = p.NewMask();
  m.Fill(Ellipse(centre, rx, ry));
  return m;
}

// Wavy edges for a shape: each pixel takes its coverage from a point nearby, moved by noise.
Mask Roughened(const Mask& m, float amount, float scale, std::uint32_t seed) {
  // Each pixel reads the source at a point displaced by two noise channels (seed and seed + 1),
  // centred by subtracting 0.5 and scaled by amount. It blends four neighbours bilinearly. Reads
  // outside the canvas count as empty, so shapes can shrink at the edges.
  Mask out(m.width(), m.height());
  for (int y = 0; y < m.height(); ++y)
    for (int x = 0; x < m.width(); ++x) {
      const float fx = static_cast<float>(x) / scale, fy = static_cast<float>(y) / scale;
      const float sx = static_cast<float>(x) + (ValueNoise(fx, fy, seed) - 0.5f) * 2 * amount;
      const float sy = static_cast<float>(y) + (ValueNoise(fx, fy, seed + 1u) - 0.5f) * 2 * amount;
      const int ix = static_cast<int>(std::floor(sx)), iy = static_cast<int>(std::floor(sy));
      const float tx = sx - static_cast<float>(ix), ty = sy - static_cast<float>(iy);
      auto at = [&](int px, int py) {
        return px >= 0 && py >= 0 && px < m.width() && py < m.height() ? m.at(px, py) : 0.0f;
      };
      out.at(x, y) = (at(ix, iy) * (1 - tx) + at(ix + 1, iy) * tx) * (1 - ty) +
                     (at(ix, iy + 1) * (1 - tx) + at(ix + 1, iy + 1) * tx) * ty;
    }
  return out;
}

// The ellipses sit near the ears painted in PaintFace, a little larger, and are blurred by 1 so
// the hair stops softly around each ear.
void CutEars(const FigurePainter& p, Mask& hair, const HeadFrame& f) {
  for (float side : {-1.0f, 1.0f})
    hair.Subtract(SoftShape(p, Ellipse({f.c.x + side * f.hw * 1.0f, f.c.y + f.u * 0.12f}, f.hw * 0.2f, f.u * 0.28f), 1));
}

}  // namespace

// For most cuts the front hair is a cap ellipse, minus the face window and the ears, plus extra
// shapes per cut. The back mask stays empty except for Bob and Long. The crown starts up and left
// of centre and some cuts move it; PaintHair lays its strand pattern and sheen ring around it.
HairShapes ShapeHair(const FigurePainter& p, const HeadFrame& f, const BustStyle& s) {
  const Vec2 c = f.c;
  const float u = f.u, hw = f.hw;
  HairShapes out{p.NewMask(), p.NewMask(), {c.x - hw * 0.4f, c.y - u * 1.05f}};
  Mask& front = out.front;
  // The window is softened by 0.015u before subtraction so the hairline is not hard-edged.
  auto cut = [&](const Contour& window) { front.Subtract(SoftShape(p, window, u * 0.015f)); };
  switch (s.hair_cut) {
    case Hair::Bald:
      break;
    case Hair::Short:
      front = Cap(p, {c.x, c.y - u * 0.22f}, hw * 1.1f, u * 0.9f);
      cut(FaceWindow(f, c.y - u * 0.52f, c.y - u * 0.5f, 0.86f, c.y + u * 0.12f));
      CutEars(p, front, f);
      break;
    case Hair::Swept:
      front = Cap(p, {c.x + hw * 0.03f, c.y - u * 0.3f}, hw * 1.12f, u * 0.96f);
      cut(FaceWindow(f, c.y - u * 0.5f, c.y - u * 0.5f, 0.86f, c.y + u * 0.1f));
      // A fringe swept up and over to one side.
      front.Fill(Contour{{c.x - hw * 0.85f, c.y - u * 0.45f}, {c.x - hw * 0.5f, c.y - u * 1.15f}, {c.x + hw * 0.4f, c.y - u * 1.28f},
                         {c.x + hw * 0.95f, c.y - u * 0.8f}, {c.x + hw * 0.7f, c.y - u * 0.58f}, {c.x + hw * 0.35f, c.y - u * 0.44f},
                         {c.x - hw * 0.1f, c.y - u * 0.6f}, {c.x - hw * 0.5f, c.y - u * 0.55f}});
      CutEars(p, front, f);
      out.crown = {c.x - hw * 0.6f, c.y - u * 1.0f};
      break;
    case Hair::Slick:
      front = Cap(p, {c.x, c.y - u * 0.2f}, hw * 1.05f, u * 0.87f);
      cut(FaceWindow(f, c.y - u * 0.6f, c.y - u * 0.54f, 0.88f, c.y + u * 0.1f));
      CutEars(p, front, f);
      out.crown = {c.x - hw * 0.42f, c.y - u * 1.1f};
      break;
    case Hair::Cropped:
      front = Cap(p, {c.x, c.y - u * 0.18f}, hw * 1.05f, u * 0.86f);
      cut(FaceWindow(f, c.y - u * 0.6f, c.y - u * 0.6f, 0.88f, c.y + u * 0.15f));
      CutEars(p, front, f);
      break;
    case Hair::Receding: {
      front = Cap(p, {c.x, c.y - u * 0.18f}, hw * 1.08f, u * 0.88f);
      cut(FaceWindow(f, c.y - u * 0.8f, c.y - u * 0.8f, 0.86f, c.y + u * 0.12f));
      CutEars(p, front, f);
      // Thin on top: little more than a sheen of grey over the crown.
      const Vec2 top{c.x, c.y - u * 0.95f};
      // Coverage is multiplied by 0.25 within 0.6 of the scaled distance from the crown top, rises
      // smoothly, and reaches full at 1.0. Pixel centres are sampled through the +0.5.
      for (int y = 0; y < front.height(); ++y)
        for (int x = 0; x < front.width(); ++x) {
          const Vec2 d{(x + 0.5f - top.x) / (hw * 0.75f), (y + 0.5f - top.y) / (u * 0.55f)};
          front.at(x, y) *= 0.25f + 0.75f * SmoothStep(0.6f, 1.0f, Length(d));
        }
      out.crown = {c.x, c.y - u * 0.7f};
      break;
    }
    case Hair::Bob:
      front = Cap(p, {c.x, c.y - u * 0.18f}, hw * 1.3f, u * 1.04f);
      // The rounded rectangle hangs the bob down to the jaw. The window's hairline sits at 0.62u
      // above centre on the left and 0.3u on the right, giving a side fringe that comes lower on
      // the right.
      front.Fill(RoundedRect(c.x - hw * 1.3f, c.y - u * 0.3f, hw * 2.6f, u * 1.22f, hw * 0.45f));
      cut(FaceWindow(f, c.y - u * 0.62f, c.y - u * 0.3f, 0.8f, c.y + u * 0.1f));
      out.back = Cap(p, {c.x, c.y - u * 0.1f}, hw * 1.28f, u * 1.0f);
      out.back.Fill(RoundedRect(c.x - hw * 1.28f, c.y, hw * 2.56f, u * 0.95f, hw * 0.4f));
      out.crown = {c.x - hw * 0.3f, c.y - u * 1.1f};
      break;
    case Hair::Pixie:
      front = Cap(p, {c.x + hw * 0.04f, c.y - u * 0.26f}, hw * 1.14f, u * 0.94f);
      cut(FaceWindow(f, c.y - u * 0.46f, c.y - u * 0.34f, 0.84f, c.y + u * 0.02f, 6));
      CutEars(p, front, f);
      out.crown = {c.x + hw * 0.3f, c.y - u * 1.0f};
      break;
    case Hair::Long:
      out.back = Cap(p, {c.x, c.y - u * 0.2f}, hw * 1.25f, u * 1.0f);
      // A trapezoid behind the head that widens from 1.25hw to 1.55hw and falls 2.9u below centre.
      out.back.Fill(Contour{{c.x - hw * 1.25f, c.y - u * 0.2f}, {c.x - hw * 1.55f, c.y + u * 2.9f},
                            {c.x + hw * 1.55f, c.y + u * 2.9f}, {c.x + hw * 1.25f, c.y - u * 0.2f}});
      front = Cap(p, {c.x, c.y - u * 0.22f}, hw * 1.16f, u * 0.96f);
      // Side locks on each side frame the face down to 2u below centre.
      for (float side : {-1.0f, 1.0f})
        front.Fill(Contour{{c.x + side * hw * 0.7f, c.y - u * 0.5f}, {c.x + side * hw * 1.2f, c.y - u * 0.3f},
                           {c.x + side * hw * 1.45f, c.y + u * 1.9f}, {c.x + side * hw * 1.05f, c.y + u * 2.0f},
                           {c.x + side * hw * 0.92f, c.y + u * 0.9f}, {c.x + side * hw * 0.8f, c.y + u * 0.2f}});
      cut(FaceWindow(f, c.y - u * 0.62f, c.y - u * 0.62f, 0.8f, c.y + u * 0.1f));
      out.crown = {c.x, c.y - u * 1.05f};
      break;
  }
  // Slick and Bald keep smooth edges. Long and Pixie fronts are roughened more (0.05u against
  // 0.03u).
  if (s.hair_cut != Hair::Slick && s.hair_cut != Hair::Bald) {
    const bool flowing = s.hair_cut == Hair::Long || s.hair_cut == Hair::Pixie;
    out.front = Roughened(out.front, u * (flowing ? 0.05f : 0.03f), u * 0.1f, s.seed + 51u);
    out.back = Roughened(out.back, u * 0.05f, u * 0.12f, s.seed + 53u);
  }
  return out;
}

// Strand noise is read in polar coordinates around the crown, so strands radiate from it. Cropped
// uses plain two-axis noise, which reads as curls. The sheen is a Gaussian ring at sheen_at·u from
// the crown, shown only where the ellipsoid light k is high.
void PaintHair(FigurePainter& p, const Mask& hair, const HeadFrame& f, const BustStyle& s, Vec2 crown, float shade) {
  const float u = f.u, hw = f.hw;
  const Vec2 mass{f.c.x, f.c.y - u * 0.25f};
  const bool curly = s.hair_cut == Hair::Cropped;
  const float sheen_at = s.hair_cut == Hair::Long ? 0.35f : s.hair_cut == Hair::Bob ? 0.6f : 0.5f;
  p.Paint(hair, [=](float x, float y) {
    const Vec2 d = Vec2{x, y} - crown;
    const float r = Length(d) / u, a = std::atan2(d.y, d.x);
    const float k = EllipsoidLight({x, y}, mass, hw * 1.25f, u * 1.2f, 0.25f);
    const float strands = curly ? Fbm(x / u * 9, y / u * 9, s.seed + 31u, 3)
                                : Fbm(a * 7.0f, r * 1.1f, s.seed + 31u, 3) * 0.6f + 0.4f * ValueNoise(a * 40.0f, r * 2, s.seed + 37u);
    Rgb col = Tone(s.hair + Rgb{0.035f, 0.03f, 0.03f}, k * 0.85f + 0.1f) * (0.55f + 0.85f * strands);
    // Example for Long: the ring peaks at r = 0.35, and at r = 0.49 it has fallen to exp(-1) ≈
    // 0.37.
    const float band = std::exp(-std::pow((r - sheen_at) / 0.14f, 2.0f)) * SmoothStep(0.35f, 0.8f, k);
    col = col + Mix(s.hair, Rgb{1, 1, 1}, 0.45f) * (band * 0.55f * (0.3f + strands));
    return col * (shade * s.light);
  });
  // Loose strands are added only for the front pass, at shade 1, and never for Bald.
  if (s.hair_cut == Hair::Bald || shade < 1.0f) return;
  // Loose strands catching the light, and a few darker partings between locks.
  Random rng(s.seed * 7919u + 3u);
  const float reach = s.hair_cut == Hair::Long ? 2.6f : s.hair_cut == Hair::Bob ? 1.6f : 0.9f;
  for (int i = 0; i < 22; ++i) {
    // Angles from 0.05π to 0.95π point downward from the crown. Swept rotates them back by 0.5
    // radians.
    const float a = rng.Range(kPi * 0.05f, kPi * 0.95f) + (s.hair_cut == Hair::Swept ? -0.5f : 0.0f);
    const float r0 = rng.Range(0.05f, 0.35f) * u, len = rng.Range(0.5f, 1.0f) * reach * u;
    const float bend = rng.Range(-0.3f, 0.3f);
    Contour strand;
    for (int j = 0; j <= 10; ++j) {
      const float t = static_cast<float>(j) / 10.0f;
      const float aa = a + bend * t;
      strand.push_back(crown + Vec2{std::cos(aa), std::sin(aa)} * (r0 + len * t));
    }
    // Every third strand, 8 of the 22, is a darker parting; the other 14 are highlights.
    const bool dark = i % 3 == 0;
    Mask m = SoftLine(p, strand, u * (dark ? 0.03f : 0.02f), 0);
    m.Intersect(hair);
    p.Detail(m, (dark ? s.hair * 0.35f : Mix(s.hair, Rgb{1, 1, 1}, 0.35f)) * s.light, dark ? 0.35f : 0.4f);
  }
  if (s.hair_cut == Hair::Slick) {
    // Slick hair gets a parting line running 0.45u down from the crown.
    Mask part = SoftLine(p, {crown + Vec2{0, u * 0.05f}, crown + Vec2{hw * 0.05f, u * 0.45f}}, u * 0.035f, 1);
    p.Detail(part.Intersect(hair), s.hair * (0.3f * s.light), 0.8f);
  }
}

}  // namespace artgen
