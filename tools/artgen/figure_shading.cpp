/*
 * Light and form helpers for painted figures. EllipsoidLight and CylinderLight build a surface
 * normal from a point's place on an ellipsoid or across a limb, then light it with one fixed key
 * light using wrapped Lambert. Tone maps that [0, 1] light to a shadow, base or lit version of a
 * colour. FigurePainter wraps a canvas and grows a silhouette mask as the per-pixel max of every
 * Paint mask, while Detail leaves the silhouette alone. AddRimLight reads the silhouette, so it
 * belongs after all the parts are painted.
 */
#include "figure_shading.h"

#include <algorithm>
#include <cmath>

#include "noise.h"
#include "vec3.h"

namespace artgen {
namespace {

const Vec3 kKeyLight = Normalized(Vec3{-0.55f, -0.6f, 0.6f});

// Wrap lets light reach past the terminator. With wrap 0.35, a normal at right angles to the light
// (dot 0) gets 0.35/1.35 ≈ 0.26, and only a dot of -0.35 or lower gives 0.
float Lambert(Vec3 normal, float wrap) { return Clamp01((Dot(normal, kKeyLight) + wrap) / (1.0f + wrap)); }

}  // namespace

float EllipsoidLight(Vec2 p, Vec2 c, float rx, float ry, float wrap) {
  float nx = (p.x - c.x) / rx, ny = (p.y - c.y) / ry;
  const float r2 = nx * nx + ny * ny;
  // Points outside the ellipse are pulled onto radius √0.999, so they take the edge normal
  // instead. For example, nx = 2, ny = 0 gives k ≈ 0.5 and nx ≈ 0.9995.
  if (r2 > 0.999f) {
    const float k = std::sqrt(0.999f / r2);
    nx *= k;
    ny *= k;
  }
  return Lambert({nx, ny, std::sqrt(std::max(0.0f, 1.0f - nx * nx - ny * ny))}, wrap);
}

float CylinderLight(Vec2 p, Vec2 a, Vec2 b, float radius, float wrap) {
  const Vec2 ab = b - a;
  // The 1e-3 floor avoids dividing by zero when a equals b.
  const float len = std::max(Length(ab), 1e-3f);
  const Vec2 across{-ab.y / len, ab.x / len};
  // s is the signed fraction of the radius across the limb. Clamping it to ±0.999 keeps the z
  // component of the normal above zero at the edges.
  const float s = std::clamp(Dot(p - a, across) / radius, -0.999f, 0.999f);
  return Lambert({across.x * s, across.y * s, std::sqrt(1.0f - s * s)}, wrap);
}

Rgb Tone(Rgb base, float k) {
  const Rgb shadow = base * Rgb{0.30f, 0.31f, 0.40f};
  const Rgb lit = base * Rgb{1.22f, 1.16f, 1.06f} + Rgb{0.03f, 0.025f, 0.02f};
  // Below k = 0.6 the colour eases from shadow to base; above it, it runs linearly to lit. Both
  // branches give base at 0.6, so the tone is continuous. At k = 0.8 it is halfway from base to
  // lit.
  return k < 0.6f ? Mix(shadow, base, SmoothStep(0.0f, 0.6f, k)) : Mix(base, lit, (k - 0.6f) / 0.4f);
}

Contour LimbOutline(Vec2 a, Vec2 b, float ra, float rb) {
  const float angle = std::atan2(b.y - a.y, b.x - a.x);
  // A half circle about b facing away from a, followed by a half circle about a facing away from
  // b, with 12 points each. Joined, they close into a capsule.
  Contour out = Arc(b, rb, angle - kPi / 2, angle + kPi / 2, 12);
  const Contour back = Arc(a, ra, angle + kPi / 2, angle + 3 * kPi / 2, 12);
  out.insert(out.end(), back.begin(), back.end());
  return out;
}

Mask Shifted(const Mask& mask, float dx, float dy) {
  Mask out(mask.width(), mask.height());
  // The shift is rounded to whole pixels, for example dx = 2.6 becomes 3. Pixels whose source
  // falls outside the mask are left as constructed.
  const int ix = static_cast<int>(std::lround(dx)), iy = static_cast<int>(std::lround(dy));
  for (int y = 0; y < mask.height(); ++y)
    for (int x = 0; x < mask.width(); ++x) {
      const int sx = x - ix, sy = y - iy;
      if (sx >= 0 && sy >= 0 && sx < mask.width() && sy < mask.height()) out.at(x, y) = mask.at(sx, sy);
    }
  return out;
}

FigurePainter::FigurePainter(Canvas& canvas) : canvas_(canvas), silhouette_(canvas.width(), canvas.height()) {}

// Taking the max means an overlapping part can only add to the silhouette, never remove coverage.
void FigurePainter::Join(const Mask& mask) {
  for (int y = 0; y < height(); ++y)
    for (int x = 0; x < width(); ++x) silhouette_.at(x, y) = std::max(silhouette_.at(x, y), mask.at(x, y));
}

void FigurePainter::Paint(const Mask& mask, const std::function<Rgb(float, float)>& shader, float opacity) {
  canvas_.Paint(mask, shader, opacity);
  Join(mask);
}

void FigurePainter::Paint(const Mask& mask, Rgb colour, float opacity) {
  canvas_.Paint(mask, colour, opacity);
  Join(mask);
}

void FigurePainter::Detail(const Mask& mask, const std::function<Rgb(float, float)>& shader, float opacity) {
  canvas_.Paint(mask, shader, opacity);
}

void FigurePainter::Detail(const Mask& mask, Rgb colour, float opacity) { canvas_.Paint(mask, colour, opacity); }

void FigurePainter::Limb(Vec2 a, Vec2 b, float ra, float rb, Rgb base, float light) {
  Mask m = NewMask();
  m.Fill(LimbOutline(a, b, ra, rb));
  const Vec2 ab = b - a;
  const float len2 = std::max(Dot(ab, ab), 1e-3f);
  Paint(m, [=](float x, float y) {
    const float t = std::clamp(Dot(Vec2{x, y} - a, ab) / len2, 0.0f, 1.0f);
    const float r = ra + (rb - ra) * t;
    const float cloth = 0.94f + 0.12f * Fbm(x / r * 0.7f, y / r * 0.25f, 5u, 3);
    return Tone(base, CylinderLight({x, y}, a + ab * t, b, r)) * (cloth * light);
  });
}

void FigurePainter::AddRimLight(Rgb colour, float reach) {
  const Mask& s = silhouette_;
  Mask rim = NewMask();
  // The rim looks towards the right and slightly up. For reach 4, the offset is (4, -2) after
  // rounding.
  const float dx = reach, dy = -reach * 0.4f;
  for (int y = 0; y < height(); ++y)
    for (int x = 0; x < width(); ++x) {
      const int sx = x + static_cast<int>(std::lround(dx)), sy = y + static_cast<int>(std::lround(dy));
      // A silhouette pixel counts as rim where the pixel at that offset is uncovered. Offsets past
      // the right, top or bottom edge count as uncovered.
      const float beyond = (sx < width() && sy >= 0 && sy < height()) ? s.at(std::min(sx, width() - 1), sy) : 0.0f;
      rim.at(x, y) = s.at(x, y) * (1.0f - beyond);
    }
  // The blur radius is at least 1 px. Intersecting with the silhouette afterwards keeps the
  // softened rim inside the figure.
  rim.Blur(std::max(1, static_cast<int>(reach * 0.35f)));
  rim.Intersect(s);
  canvas_.Glow(rim, colour);
}

}  // namespace artgen
