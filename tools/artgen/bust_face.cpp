// The face: skin, eyes, brows, nose, mouth, lines of age and the beard.
#include <algorithm>
#include <cmath>

#include "bust_parts.h"
#include "noise.h"

namespace artgen {
namespace {

// Tapered stroke along a quadratic curve, thick at the start and thin at the end.
Contour TaperedCurve(Vec2 a, Vec2 mid, Vec2 b, float start_width, float end_width) {
  // Samples 13 points of a quadratic Bezier and offsets each one up and down by half the width,
  // interpolated from start to end. The offset is vertical only, so steep parts of the curve come
  // out thinner than the widths given.
  Contour top, bottom;
  for (int i = 0; i <= 12; ++i) {
    const float t = static_cast<float>(i) / 12.0f;
    const Vec2 p = a * ((1 - t) * (1 - t)) + mid * (2 * t * (1 - t)) + b * (t * t);
    const float half = (start_width + (end_width - start_width) * t) / 2;
    top.push_back({p.x, p.y - half});
    bottom.push_back({p.x, p.y + half});
  }
  // The bottom edge is appended in reverse so the outline runs along the top and back along the
  // bottom as one closed polygon.
  top.insert(top.end(), bottom.rbegin(), bottom.rend());
  return top;
}

// Almond outline of an eye: half width ew, opening up and down from the centre.
Contour EyeOutline(Vec2 e, float ew, float up, float down, float side, float lift) {
  // The upper lid takes 17 points from left to right and the lower lid 15 interior points back
  // from right to left, so the two corners are not repeated. The tilt raises the outer corner on
  // both sides: for side 1 the outer corner is x = 1 and for side -1 it is x = -1, and in both
  // cases -lift * x * side equals -lift.
  Contour out;
  for (int i = 0; i <= 16; ++i) {
    const float t = static_cast<float>(i) / 16.0f, x = 2 * t - 1;
    const float tilt = -lift * x * side;
    // The 0.8 power on the sine fills out the upper arch, so the top lid is rounder than the lower
    // one.
    out.push_back({e.x + ew * x, e.y + tilt - up * std::pow(std::max(0.0f, std::sin(kPi * t)), 0.8f)});
  }
  for (int i = 15; i >= 1; --i) {
    const float t = static_cast<float>(i) / 16.0f, x = 2 * t - 1;
    const float tilt = -lift * x * side;
    out.push_back({e.x + ew * x, e.y + tilt + down * std::sin(kPi * t)});
  }
  return out;
}

// Shared shadow colour for creases and folds, tinted toward red and dimmed with the figure's
// light.
Rgb SkinShadow(const BustStyle& s) { return s.skin * Rgb{0.42f, 0.30f, 0.30f} * s.light; }

// The eye centre moves outward by side. Alien eyes are set wider and are much larger (0.34 against
// 0.21 of hw across). The almond is clipped to the face mask before any painting.
void PaintEye(FigurePainter& p, const HeadFrame& f, const BustStyle& s, const Mask& face, float side) {
  const float u = f.u, hw = f.hw, L = s.light;
  const Vec2 e{f.c.x + side * hw * (s.alien ? 0.42f : 0.37f), f.c.y + u * (s.alien ? 0.02f : 0.0f)};
  const float ew = hw * (s.alien ? 0.34f : 0.21f), up = u * (s.alien ? 0.22f : 0.095f), down = u * (s.alien ? 0.12f : 0.055f);
  Mask eye = p.NewMask();
  eye.Fill(EyeOutline(e, ew, up, down, side, u * (s.alien ? 0.07f : 0.012f)));
  eye.Intersect(face);
  // Alien eyes get only a dark glossy fill and one catch light, then return, so they never get an
  // iris, lids or a crease.
  if (s.alien) {
    p.Detail(eye, [=](float x, float y) {
      const float k = EllipsoidLight({x, y}, e, ew, up * 1.4f);
      return Mix(Hex(0x040406), Hex(0x2A2A34), k * k) * L;
    });
    p.Detail(SoftShape(p, Circle({e.x - ew * 0.3f, e.y - up * 0.35f}, u * 0.035f, 12), 1), Hex(0xE8EEF8) * L, 0.8f);
    return;
  }
  const Rgb white = Hex(0xE4DCD2);
  // The white runs from 0.55 under the upper lid to 0.92 at the lower lid, so the lid seems to
  // shade it.
  p.Detail(eye, [=](float, float y) { return Mix(white * 0.55f, white * 0.92f, SmoothStep(e.y - up, e.y + down, y)) * L; });
  // Iris, pupil and a catch light, inside the lids.
  const Vec2 iris{e.x + side * ew * 0.02f, e.y + u * 0.005f};
  const float ir = u * 0.09f;
  Mask iris_mask = p.NewMask();
  iris_mask.Fill(Circle(iris, ir, 24));
  iris_mask.Intersect(eye);
  // The iris is dark at its top edge and brightens toward its lower half. Toward the rim the
  // brightening is halved by the (1 - 0.5t) factor.
  p.Detail(iris_mask, [=](float x, float y) {
    const float t = Clamp01(Length(Vec2{x, y} - iris) / ir);
    const float lower = SmoothStep(iris.y - ir, iris.y + ir, y);
    return Mix(s.eyes * 0.45f, s.eyes * 1.25f, lower * (1 - 0.5f * t)) * L;
  });
  Mask pupil = p.NewMask();
  pupil.Fill(Circle(iris, ir * 0.45f, 16));
  pupil.Intersect(eye);
  p.Detail(pupil, Hex(0x060404) * L);
  // The catch light is not clipped to the eye and sits up and to the left of the iris centre.
  p.Detail(SoftShape(p, Circle(iris + Vec2{-ir * 0.4f, -ir * 0.4f}, ir * 0.26f, 12), 0), Hex(0xFFFFFF) * L, 0.9f);
  // Lash line along the upper lid and a soft crease above it.
  Contour lid;
  for (int i = 0; i <= 12; ++i) {
    const float t = static_cast<float>(i) / 12.0f, x = 2 * t - 1;
    // Follows the same upper curve as EyeOutline, but 5% wider and with a small fixed tilt in
    // place of the lift.
    lid.push_back({e.x + ew * x * 1.05f, e.y - u * 0.012f * x * side - up * std::pow(std::max(0.0f, std::sin(kPi * t)), 0.8f)});
  }
  // Feminine lids get one more point past the outer corner, 1.3 half-widths out and raised by 0.6
  // of the lid height.
  if (s.feminine) lid.push_back({e.x + side * ew * 1.3f, e.y - up * 0.6f});
  if (side < 0) std::reverse(lid.begin(), lid.end());
  p.Detail(SoftLine(p, lid, u * (s.feminine ? 0.065f : 0.055f), 0), Hex(0x1A1210) * L, 0.95f);
  Contour crease;
  // The crease is the lash line moved up by 0.06u and drawn thinner, blurred and faint.
  for (const Vec2& q : lid) crease.push_back({q.x, q.y - u * 0.06f});
  p.Detail(SoftLine(p, crease, u * 0.03f, u * 0.02f), SkinShadow(s), 0.35f);
}

void PaintBrow(FigurePainter& p, const HeadFrame& f, const BustStyle& s, float side) {
  const float u = f.u, hw = f.hw;
  const Vec2 e{f.c.x + side * hw * 0.37f, f.c.y};
  // Brows thicken with age, up to 30% more at age 1.
  const float thick = u * (s.feminine ? 0.065f : 0.1f) * (1.0f + 0.3f * s.age);
  const Vec2 inner{e.x - side * hw * 0.2f, e.y - u * (s.feminine ? 0.2f : 0.17f)};
  const Vec2 peak{e.x + side * hw * 0.05f, e.y - u * (s.feminine ? 0.3f : 0.26f)};
  const Vec2 outer{e.x + side * hw * 0.26f, e.y - u * (s.feminine ? 0.22f : 0.19f)};
  // Light hair (luma above 0.45) gets brows mixed toward darkened skin so they still show against
  // the face. Dark hair only gets a slight darkening.
  const Rgb colour = Luma(s.hair) > 0.45f ? Mix(s.hair, s.skin * 0.45f, 0.45f) : s.hair * 0.9f;
  Mask brow = SoftShape(p, TaperedCurve(inner, peak, outer, thick, thick * 0.35f), u * 0.015f);
  p.Detail(brow, [=](float x, float y) {
    // The noise is sampled five times faster across than down, which gives streaks that run along
    // the brow.
    return colour * ((0.85f + 0.3f * Fbm(x / u * 20, y / u * 4, s.seed + 5u, 2)) * s.light);
  }, 0.92f);
}

void PaintNose(FigurePainter& p, const HeadFrame& f, const BustStyle& s, const Mask& face) {
  const float u = f.u, hw = f.hw;
  const Vec2 c = f.c;
  const Rgb dark = SkinShadow(s), light = Tone(s.skin, 1.0f) * (1.05f * s.light);
  // Each nose mark is intersected with the face so nothing spills past the cheek outline.
  auto clip = [&](Mask m) { return m.Intersect(face); };
  // Alien noses get no bridge shadow, highlights or wings, only the shade under the tip and the
  // nostrils.
  if (!s.alien) {
    p.Detail(clip(SoftLine(p, {{c.x + hw * 0.08f, c.y + u * 0.02f}, {c.x + hw * 0.14f, c.y + u * 0.3f}, {c.x + hw * 0.12f, c.y + u * 0.4f}}, u * 0.08f, u * 0.04f)), dark, 0.7f);
    p.Detail(clip(SoftLine(p, {{c.x - hw * 0.03f, c.y + u * 0.05f}, {c.x - hw * 0.05f, c.y + u * 0.3f}}, u * 0.05f, u * 0.04f)), light, 0.35f);
    p.Detail(clip(SoftShape(p, Circle({c.x - hw * 0.02f, c.y + u * 0.35f}, u * 0.05f), u * 0.03f)), light, 0.35f);
  }
  // The soft shade under the tip is offset slightly right.
  p.Detail(clip(SoftShape(p, Ellipse({c.x + hw * 0.03f, c.y + u * 0.45f}, hw * 0.2f, u * 0.045f), u * 0.04f)), dark, 0.75f);
  if (!s.alien)
    for (float side : {-1.0f, 1.0f})  // the wings of the nose
      p.Detail(clip(SoftLine(p, Arc({c.x + side * hw * 0.1f, c.y + u * 0.38f}, hw * 0.07f, side < 0 ? kPi * 0.6f : -kPi * 0.4f, side < 0 ? kPi * 1.4f : kPi * 0.4f, 8),
                             u * 0.03f, u * 0.015f)), dark, side < 0 ? 0.4f : 0.6f);
  // The nostrils are not clipped to the face.
  for (float side : {-1.0f, 1.0f})
    p.Detail(SoftShape(p, Ellipse({c.x + side * hw * 0.09f, c.y + u * 0.42f}, hw * 0.045f, u * 0.025f), 1), dark * 0.6f, 0.8f);
}

void PaintMouth(FigurePainter& p, const HeadFrame& f, const BustStyle& s, const Mask& face) {
  const float u = f.u, hw = f.hw, L = s.light;
  const Vec2 c = f.c;
  const float my = c.y + u * 0.64f, mw = hw * (s.feminine ? 0.25f : s.alien ? 0.2f : 0.28f);
  // Feminine lips are mixed 60% toward a red. Other lips are the skin tinted less green and blue.
  const Rgb lip = s.feminine ? Mix(s.skin, Hex(0xB03848), 0.6f) : s.skin * Rgb{0.9f, 0.66f, 0.62f};
  if (!s.alien) {
    // The upper lip is a six-point polygon. Its two peaks at 0.4 of the mouth's half width dip
    // 0.06u above the mouth line and form the bow, and its last point closes it just under the
    // centre.
    Contour upper = {{c.x - mw, my}, {c.x - mw * 0.4f, my - u * 0.06f}, {c.x, my - u * 0.04f},
                     {c.x + mw * 0.4f, my - u * 0.06f}, {c.x + mw, my}, {c.x, my + u * 0.01f}};
    p.Detail(SoftShape(p, upper, 1), Tone(lip, 0.3f) * L);
    const Vec2 lower_c{c.x, my + u * (s.feminine ? 0.05f : 0.045f)};
    const float lrx = mw * 0.8f, lry = u * (s.feminine ? 0.065f : 0.05f);
    p.Detail(SoftShape(p, Ellipse(lower_c, lrx, lry), 1), [=](float x, float y) {
      return Tone(lip, EllipsoidLight({x, y}, lower_c, lrx, lry)) * L;
    });
    // Soft shadow under the lower lip, clipped to the face.
    p.Detail(SoftShape(p, Ellipse({c.x + hw * 0.03f, my + u * 0.16f}, hw * 0.18f, u * 0.04f), u * 0.04f).Intersect(face),
             SkinShadow(s), 0.45f);
  }
  // Every style gets this parting line between the lips; it is the only mouth mark that alien
  // faces get.
  p.Detail(SoftLine(p, {{c.x - mw, my}, {c.x - mw * 0.3f, my + u * 0.012f}, {c.x + mw * 0.3f, my + u * 0.012f}, {c.x + mw, my}},
                    u * 0.03f, 0),
           lip * (0.3f * L), 0.9f);
}

void PaintAge(FigurePainter& p, const HeadFrame& f, const BustStyle& s, const Mask& face) {
  // Nothing is drawn at age 0 or below. Above that, every line's opacity scales with age, so age
  // 0.5 gives half strength.
  if (s.age <= 0) return;
  const float u = f.u, hw = f.hw;
  const Vec2 c = f.c;
  const Rgb dark = SkinShadow(s);
  for (float side : {-1.0f, 1.0f}) {
    // Runs from beside the nose down toward the corner of the mouth.
    Mask fold = SoftLine(p, {{c.x + side * hw * 0.2f, c.y + u * 0.38f}, {c.x + side * hw * 0.31f, c.y + u * 0.55f},
                             {c.x + side * hw * 0.32f, c.y + u * 0.7f}}, u * 0.035f, u * 0.03f);
    p.Detail(fold.Intersect(face), dark, 0.5f * s.age);
    // Arc angles from 0.25π to 0.75π lie below each eye's centre, because y grows downward, so the
    // arc is a bag under the eye.
    Mask bag = SoftLine(p, Arc({c.x + side * hw * 0.37f, c.y - u * 0.02f}, hw * 0.18f, kPi * 0.25f, kPi * 0.75f, 8),
                        u * 0.025f, u * 0.02f);
    p.Detail(bag.Intersect(face), dark, 0.4f * s.age);
  }
  for (int i = 0; i < 2; ++i) {
    const float y = c.y - u * (0.45f + 0.1f * static_cast<float>(i));
    // Each forehead line is the top of a circle whose centre lies 0.8u below the line, so it bows
    // upward. The two lines sit at 0.45u and 0.55u above the face centre.
    Mask line = SoftLine(p, Arc({c.x, y + u * 0.8f}, hw * 0.9f, -kPi * 0.65f, -kPi * 0.35f, 12), u * 0.025f, u * 0.02f);
    p.Detail(line.Intersect(face), dark, 0.25f * s.age);
  }
}

void PaintBrowRidges(FigurePainter& p, const HeadFrame& f, const BustStyle& s, const Mask& face) {
  const float u = f.u, hw = f.hw;
  const Vec2 c = f.c;
  // Four ridges rise up the forehead, each higher and narrower: i = 0 sits 0.22u above centre with
  // radius 0.75hw, and i = 3 sits 0.67u above with radius 0.51hw.
  for (int i = 0; i < 4; ++i) {
    const float y = c.y - u * (0.22f + 0.15f * static_cast<float>(i));
    const float r = hw * (0.75f - 0.08f * static_cast<float>(i));
    const Contour ridge = Arc({c.x, y + u * 0.55f}, r, -kPi * 0.82f, -kPi * 0.18f, 20);
    Contour below;
    // A copy offset down and right is drawn first as the shadow, then the ridge itself as a
    // highlight on top.
    for (Vec2 q : ridge) below.push_back({q.x + u * 0.02f, q.y + u * 0.05f});
    p.Detail(SoftLine(p, below, u * 0.06f, u * 0.03f).Intersect(face), SkinShadow(s) * 0.8f, 0.8f);
    p.Detail(SoftLine(p, ridge, u * 0.04f, u * 0.02f).Intersect(face), Tone(s.skin, 0.95f) * s.light, 0.55f);
  }
}

}  // namespace

// Walks 72 points round an ellipse. The lower half (sin > 0, since y runs downward) is stretched
// by 1.1 and narrowed toward the chin by taper·sin³. The upper half is scaled by cranium. Example:
// a masculine jaw of 1 gives taper 0.2, so at 60° below centre the width factor is 1 - 0.2·0.65 ≈
// 0.87. A jaw of 0.5 raises taper to 0.3.
Contour FaceOutline(const HeadFrame& f, const BustStyle& s) {
  Contour face;
  const float taper = (s.feminine ? 0.27f : 0.2f) * (2.0f - s.jaw);
  const float cranium = s.alien ? 1.18f : 1.0f;
  for (int i = 0; i < 72; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / 72.0f;
    const float sn = std::sin(a), cs = std::cos(a);
    // A cranium of 1 leaves the upper half as a plain ellipse. An alien cranium of 1.18 widens it
    // by up to about 2.9% at the top.
    const float lower = sn > 0 ? 1.0f - taper * sn * sn * sn : 1.0f + 0.04f * (cranium - 1) * 4 * sn * sn;
    const float y = sn > 0 ? f.u * sn * 1.1f : f.u * sn * cranium;
    face.push_back({f.c.x + f.hw * cs * lower, f.c.y + y});
  }
  return face;
}

void PaintFace(FigurePainter& p, const HeadFrame& f, const BustStyle& s, const Mask& face) {
  const float u = f.u, hw = f.hw;
  const Vec2 c = f.c;
  for (float side : {-1.0f, 1.0f}) {
    const Vec2 ear{c.x + side * hw * 0.97f, c.y + u * 0.1f};
    Mask m = p.NewMask();
    m.Fill(Ellipse(ear, hw * 0.15f, u * 0.23f, side * 0.15f));
    // Ears are lit with the same ellipsoid, centred on the face, and painted before the face so
    // the face covers their inner edge.
    p.Paint(m, [=](float x, float y) { return Tone(s.skin * Rgb{1.0f, 0.9f, 0.88f}, EllipsoidLight({x, y}, c, hw * 1.3f, u * 1.2f)) * s.light; });
    p.Detail(SoftLine(p, Arc(ear, hw * 0.07f, -kPi * 0.5f, kPi * 0.5f, 10), u * 0.035f, u * 0.02f), SkinShadow(s), 0.6f);
  }
  const Vec2 fc{c.x, c.y + u * 0.05f};
  p.Paint(face, [=](float x, float y) {
    const Vec2 q{x, y};
    Rgb col = Tone(s.skin, EllipsoidLight(q, fc, hw * 1.08f, u * 1.18f, 0.3f));
    float blush = 0;
    for (float side : {-1.0f, 1.0f}) {
      const Vec2 d = q - Vec2{c.x + side * hw * 0.5f, c.y + u * 0.32f};
      // Each cheek adds a Gaussian falloff. The sum is capped at 1 and weighted 0.45 for feminine
      // faces and 0.25 for others.
      blush += std::exp(-Dot(d, d) / (u * u * 0.05f));
    }
    col = Mix(col, col * Rgb{1.1f, 0.8f, 0.78f}, std::min(blush, 1.0f) * (s.feminine ? 0.45f : 0.25f));
    // Eye sockets sit in shade.
    for (float side : {-1.0f, 1.0f}) {
      const Vec2 d = q - Vec2{c.x + side * hw * 0.37f, c.y - u * 0.05f};
      const float k = std::exp(-(d.x * d.x / (hw * hw * 0.06f) + d.y * d.y / (u * u * 0.025f)));
      // The right socket gets 0.5 of the shade and the left 0.35.
      col = Mix(col, col * Rgb{0.72f, 0.62f, 0.62f}, k * (side < 0 ? 0.35f : 0.5f));
    }
    // A low-frequency noise term gives the skin a slight, uneven brightness.
    return col * ((0.96f + 0.08f * Fbm(x / u * 4, y / u * 4, s.seed + 11u, 3)) * s.light);
  });
}

// Age lines, ridges, nose and mouth come first. Eyes and brows are painted last, on top of them.
void PaintFeatures(FigurePainter& p, const HeadFrame& f, const BustStyle& s, const Mask& face) {
  PaintAge(p, f, s, face);
  if (s.ridged_brow) PaintBrowRidges(p, f, s, face);
  PaintNose(p, f, s, face);
  PaintMouth(p, f, s, face);
  for (float side : {-1.0f, 1.0f}) {
    PaintEye(p, f, s, face, side);
    if (!s.alien) PaintBrow(p, f, s, side);
  }
}

// The outline goes from the left temple down round the chin to the right temple, then back along
// the upper edge over the cheeks and above the mouth. Example: full 1 gives a drop of 0.3u and an
// upper cheek edge 0.42u below centre; full 0.5 gives a drop of 0.175u and a cheek edge at 0.545u.
void PaintBeard(FigurePainter& p, const HeadFrame& f, const BustStyle& s) {
  if (s.beard <= 0) return;
  const float u = f.u, hw = f.hw, full = s.beard;
  const Vec2 c = f.c;
  const float drop = u * (0.05f + 0.25f * full);  // how far it hangs below the chin
  const float cheek = c.y + u * (0.42f + 0.25f * (1 - full));  // its upper edge on the cheeks
  Contour outline = {
      {c.x - hw * 1.0f, c.y + u * 0.05f},  {c.x - hw * 1.02f, c.y + u * 0.45f}, {c.x - hw * 0.9f, c.y + u * 0.85f},
      {c.x - hw * 0.55f, c.y + u * 1.1f + drop * 0.6f}, {c.x - hw * 0.2f, c.y + u * 1.13f + drop}, {c.x, c.y + u * 1.14f + drop},
      {c.x + hw * 0.2f, c.y + u * 1.13f + drop}, {c.x + hw * 0.55f, c.y + u * 1.1f + drop * 0.6f}, {c.x + hw * 0.9f, c.y + u * 0.85f},
      {c.x + hw * 1.02f, c.y + u * 0.45f}, {c.x + hw * 1.0f, c.y + u * 0.05f}, {c.x + hw * 0.82f, c.y + u * 0.05f},
      {c.x + hw * (0.75f - 0.1f * full), cheek}, {c.x + hw * 0.35f, c.y + u * 0.5f}, {c.x + hw * 0.12f, c.y + u * 0.47f},
      {c.x, c.y + u * 0.49f}, {c.x - hw * 0.12f, c.y + u * 0.47f}, {c.x - hw * 0.35f, c.y + u * 0.5f},
      {c.x - hw * (0.75f - 0.1f * full), cheek}, {c.x - hw * 0.82f, c.y + u * 0.05f}};
  Mask beard = p.NewMask();
  beard.Fill(outline);
  beard.Blur(std::max(1, static_cast<int>(u * 0.02f)));
  // The lower lip shows through.
  Mask mouth = SoftShape(p, Ellipse({c.x, c.y + u * 0.68f}, hw * 0.2f, u * 0.06f), 1);
  // A soft ellipse around the lower lip is taken out of the beard.
  beard.Subtract(mouth);
  const Vec2 bc{c.x, c.y + u * 0.7f};
  p.Paint(beard, [=](float x, float y) {
    const float k = EllipsoidLight({x, y}, bc, hw * 1.1f, u * 0.75f, 0.4f);
    // Noise that varies fast across and slowly down reads as strands hanging downward.
    const float strands = Fbm(x / u * 14, y / u * 2.5f, s.seed + 21u, 3);
    return Tone(s.hair + Rgb{0.04f, 0.035f, 0.03f}, k * 0.8f + 0.1f) * ((0.6f + 0.8f * strands) * s.light);
  });
}

// Blur values below 1 skip blurring, and larger ones are truncated, so 1.9 blurs by 1. Callers
// pass sizes such as 0.015u, which give no blur on small heads.
Mask SoftShape(const FigurePainter& painter, const Contour& outline, float blur) {
  Mask m = painter.NewMask();
  m.Fill(outline);
  if (blur >= 1) m.Blur(static_cast<int>(blur));
  return m;
}

Mask SoftLine(const FigurePainter& painter, const Contour& points, float width, float blur) {
  Mask m = painter.NewMask();
  m.Stroke(points, width);
  if (blur >= 1) m.Blur(static_cast<int>(blur));
  return m;
}

}  // namespace artgen
