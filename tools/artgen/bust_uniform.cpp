// Shoulders and chest in uniform: the collar of each cut, shoulder trim, rank and badge.
#include <cmath>

#include "bust_parts.h"
#include "emblem.h"
#include "noise.h"

namespace artgen {
namespace {

// Polished metal of the trim colour, bright at the top and dark at the bottom.
std::function<Rgb(float, float)> Metal(Rgb base, float top, float height, float light) {
  // t is 0 at `top` and 1 at `top + height`, clamped, so everything above the band stays bright
  // and everything below stays dark. For a base of 0.5 grey the top is 0.5*1.45+0.1 = 0.825 and
  // the bottom is 0.225, before `light` scales both.
  return [=](float, float y) {
    const float t = Clamp01((y - top) / height);
    return Mix(base * 1.45f + Rgb{0.1f, 0.1f, 0.1f}, base * 0.45f, t) * light;
  };
}

// Paints over the torso that PaintUniform has already filled. `top` is the collar row and `nw` is
// half the neck width. `cloth` is the torso shader, passed in so the lapels match the jacket.
void PaintCollar(FigurePainter& p, const HeadFrame& f, const BustStyle& s, float top, float nw,
                 const std::function<Rgb(float, float)>& cloth) {
  const Vec2 c = f.c;
  const float u = f.u, L = s.light;
  // Each of the four neckline cases paints its own collar, and a value outside them paints
  // nothing.
  switch (s.neckline) {
    case Neckline::V: {
      // A V whose point reaches 0.72u below the collar row, with its upper corners widened to 1.1
      // nw and lifted 0.08u.
      const Contour v = {{c.x - nw * 1.1f, top - u * 0.08f}, {c.x, top + u * 0.72f}, {c.x + nw * 1.1f, top - u * 0.08f}};
      p.Paint(SoftShape(p, v, 1), [=](float x, float y) { return Tone(Hex(0x1C1C22), EllipsoidLight({x, y}, {c.x, top}, nw * 1.6f, u)) * L; });
      // The same three points, stroked as a band, form the trim along both arms of the V.
      Mask band = SoftLine(p, v, u * 0.14f, 1);
      p.Paint(band, [=](float x, float y) { return Tone(s.trim, EllipsoidLight({x, y}, {c.x, top + u * 0.6f}, u * 1.6f, u * 1.2f)) * L; });
      // A thin highlight runs down the left arm only, set 0.05u above the band.
      p.Detail(SoftLine(p, {{c.x - nw * 1.1f, top - u * 0.13f}, {c.x, top + u * 0.65f}}, u * 0.03f, 0), s.trim * (1.5f * L), 0.5f);
      break;
    }
    case Neckline::Standing: {
      Contour collar = {{c.x - nw * 1.18f, top - u * 0.32f}};
      // Three curves go down the left side to the front centre at top+0.28u, back up the right,
      // and then return along an upper arch that dips to top-0.05u, which closes the collar.
      AppendQuadratic(collar, {c.x - nw * 1.18f, top - u * 0.32f}, {c.x - nw * 1.3f, top + u * 0.25f}, {c.x, top + u * 0.28f}, 10);
      AppendQuadratic(collar, {c.x, top + u * 0.28f}, {c.x + nw * 1.3f, top + u * 0.25f}, {c.x + nw * 1.18f, top - u * 0.32f}, 10);
      AppendQuadratic(collar, {c.x + nw * 1.18f, top - u * 0.32f}, {c.x, top - u * 0.05f}, {c.x - nw * 1.18f, top - u * 0.32f}, 10);
      p.Paint(SoftShape(p, collar, 1), [=](float x, float y) {
        return Tone(s.uniform, CylinderLight({x, y}, {c.x, top - u}, {c.x, top + u}, nw * 1.3f)) * L;
      });
      Contour edge;
      // The trim follows nearly the same upper arch as the collar, 0.02u lower at the ends.
      AppendQuadratic(edge, {c.x + nw * 1.18f, top - u * 0.3f}, {c.x, top - u * 0.03f}, {c.x - nw * 1.18f, top - u * 0.3f}, 10);
      p.Detail(SoftLine(p, edge, u * 0.06f, 0), s.trim * L, 0.9f);
      // The jacket closes over to one side.
      p.Detail(SoftLine(p, {{c.x + nw * 0.3f, top + u * 0.3f}, {c.x + nw * 0.5f, top + u * 3.0f}}, u * 0.05f, u * 0.02f),
               Tone(s.uniform, 0.1f) * L, 0.8f);
      // Pip i sits at c.x + nw*(0.4 + 0.32i), so three pips fall at 0.4, 0.72 and 1.04 nw right of
      // centre.
      for (int i = 0; i < s.pips; ++i)
        p.Detail(SoftShape(p, Circle({c.x - nw * (0.7f - 0.32f * static_cast<float>(i)) + nw * 1.1f, top + u * 0.08f}, u * 0.055f, 12), 0),
                 Metal(s.trim, top, u * 0.15f, L));
      break;
    }
    case Neckline::Jacket: {
      // A shirt in the open front, with lapels folded back over it.
      const Contour opening = {{c.x - nw * 1.05f, top - u * 0.1f}, {c.x, top + u * 1.5f}, {c.x + nw * 1.05f, top - u * 0.1f}};
      // The shirt fills a triangle down to top+1.5u, and the lapels are painted over it next.
      p.Paint(SoftShape(p, opening, 1), [=](float x, float y) { return Tone(Hex(0x8A8E96), EllipsoidLight({x, y}, {c.x - u * 0.2f, top + u}, u, u * 1.2f)) * L; });
      for (float side : {-1.0f, 1.0f}) {
        // Shirt collar tips: the left one is toned 0.85 and the right one 0.45, so the left
        // catches the light.
        const Contour point = {{c.x + side * nw * 1.05f, top - u * 0.12f}, {c.x + side * nw * 0.15f, top + u * 0.42f}, {c.x + side * nw * 0.75f, top + u * 0.2f}};
        p.Paint(SoftShape(p, point, 1), Tone(Hex(0x9A9EA6), side < 0 ? 0.85f : 0.45f) * L);
        const Contour lapel = {{c.x + side * nw * 1.15f, top - u * 0.05f}, {c.x + side * nw * 0.05f, top + u * 1.5f},
                               {c.x + side * nw * 0.9f, top + u * 1.3f}, {c.x + side * nw * 1.8f, top + u * 0.35f}};
        // The lapel reuses the jacket shader, brightened by 1.2 on the left and darkened by 0.85
        // on the right.
        p.Paint(SoftShape(p, lapel, 1), [=](float x, float y) { return cloth(x, y) * (side < 0 ? 1.2f : 0.85f); });
        // A dark line along the lapel's first edge, from lapel[0] to lapel[1], marks the fold.
        p.Detail(SoftLine(p, {lapel[0], lapel[1]}, u * 0.04f, 1), Tone(s.uniform, 0.05f) * L, 0.8f);
      }
      break;
    }
    case Neckline::Robe: {
      // High folds wrapped round the neck.
      for (int i = 0; i < 2; ++i) {
        // The lift is 0.35u for the first fold and 0.15u for the second, so the second fold lies
        // lower and is painted over the first.
        const float lift = u * (0.35f - 0.2f * static_cast<float>(i));
        Contour fold;
        // A quadratic passes halfway between its endpoints and its control point at its middle, so
        // each fold sags to top - lift + 0.25u at the centre.
        AppendQuadratic(fold, {c.x - nw * 1.5f, top - lift}, {c.x, top + u * 0.5f - lift}, {c.x + nw * 1.5f, top - lift}, 16);
        p.Paint(SoftLine(p, fold, u * 0.22f, 1), [=](float x, float y) {
          return Tone(s.trim, EllipsoidLight({x, y}, {c.x, top - lift}, nw * 2.2f, u * 0.6f)) * L;
        });
      }
      break;
    }
  }
}

}  // namespace

// The order matters: outline, torso fill, armpit folds, then the collar, then shoulder trim and
// badge, so each later piece lies on top.
void PaintUniform(FigurePainter& p, const HeadFrame& f, const BustStyle& s, float hem) {
  const Vec2 c = f.c;
  const float u = f.u, L = s.light, H = static_cast<float>(p.height());
  // The neck half-width comes from the head's half-width: 0.42 of it for feminine figures and 0.5
  // otherwise.
  const float nw = f.hw * (s.feminine ? 0.42f : 0.5f);
  // The collar row sits 1.05u below the head centre and the shoulder row 1.75u below it. sw is the
  // half-width from the centre to the shoulder point.
  const float top = c.y + u * 1.05f, sh = c.y + u * 1.75f, sw = u * (s.feminine ? 1.6f : 1.78f);
  Contour half = {{c.x - nw * 1.05f, top}};
  // The left half starts at the neck, curves out to the shoulder point, then bends down the upper
  // arm to 1.0u below the shoulder.
  AppendCubic(half, {c.x - nw * 1.05f, top}, {c.x - nw * 1.8f, top + u * 0.08f}, {c.x - sw * 0.8f, sh - u * 0.14f}, {c.x - sw, sh}, 12);
  AppendCubic(half, {c.x - sw, sh}, {c.x - sw - u * 0.25f, sh + u * 0.1f}, {c.x - sw - u * 0.32f, sh + u * 0.5f},
              {c.x - sw - u * 0.34f, sh + u * 1.0f}, 10);
  // With a hem the side tapers in to c.x-1.35u at the hem row. Without one, a single point goes at
  // least two rows past the bottom, so the fill runs off the canvas.
  if (hem > 0) {
    half.push_back({c.x - u * 1.2f, hem - u * 1.1f});
    half.push_back({c.x - u * 1.35f, hem});
  } else {
    half.push_back({c.x - sw - u * 0.4f, std::max(H + 2, sh + u * 3)});
  }
  Contour body = half;
  const Contour other = MirroredX(half, c.x);
  // The body outline is the left half followed by the points that MirroredX returns about c.x.
  body.insert(body.end(), other.begin(), other.end());

  // With a hem the chest light centres halfway between collar and hem, with its vertical radius at
  // 0.8 of that span: top 100 and hem 300 give centre row 200 and radius 160. Without a hem it
  // uses fixed offsets in u.
  const Vec2 chest{c.x - u * 0.2f, hem > 0 ? (top + hem) / 2 : c.y + u * 2.9f};
  const float chest_ry = hem > 0 ? (hem - top) * 0.8f : u * 2.1f;
  auto cloth = [=](float x, float y) {
    const Vec2 q{x, y};
    float k = EllipsoidLight(q, chest, u * 2.7f, chest_ry);
    for (float side : {-1.0f, 1.0f}) {
      const Vec2 dc{c.x + side * (sw - u * 0.15f), sh + u * 0.35f};
      const Vec2 d = q - dc;
      // A Gaussian weight that is 1 at each shoulder centre and falls to 1/e at about 0.59u away.
      // It blends at most 60% toward a shoulder-sized light.
      const float w = std::exp(-Dot(d, d) / (u * u * 0.35f));
      // Mix works on Rgb, so the scalar rides in the red channel and is read back from it.
      k = Mix(Rgb{k, 0, 0}, Rgb{EllipsoidLight(q, dc, u * 0.65f, u * 0.75f), 0, 0}, w * 0.6f).r;
    }
    // Noise coordinates are scaled 1.3 across and 0.5 down, so the texture changes faster
    // horizontally and forms vertical streaks.
    k += (Fbm(x / u * 1.3f, y / u * 0.5f, s.seed + 41u, 3) - 0.5f) * 0.3f;
    return Tone(s.uniform, Clamp01(k)) * L;
  };
  // The torso mask is kept to clip the folds and shoulder seams to the body outline.
  Mask torso = p.NewMask();
  torso.Fill(body);
  p.Paint(torso, cloth);
  // Folds from the armpits towards the chest.
  for (float side : {-1.0f, 1.0f})
    p.Detail(SoftLine(p, {{c.x + side * (sw - u * 0.1f), sh + u * 0.8f}, {c.x + side * u * 1.1f, sh + u * 1.5f}}, u * 0.12f, u * 0.1f)
                 .Intersect(torso),
             Tone(s.uniform, 0.05f) * L, 0.35f);
  // Called after the torso fill so the collar lies on the cloth. The shared shader keeps the
  // lapels the same cloth as the jacket.
  PaintCollar(p, f, s, top, nw, cloth);

  // Trim along the shoulder seams, or shoulder boards for flag rank.
  for (float side : {-1.0f, 1.0f}) {
    const Vec2 inner{c.x + side * nw * 1.5f, top + u * 0.08f}, outer{c.x + side * (sw - u * 0.02f), sh + u * 0.02f};
    // Shoulder boards take precedence. The trim seam is drawn only for the V neckline, and other
    // necklines get no shoulder detail.
    if (s.shoulder_boards) {
      // The board runs from 20% along the seam to just inside and below the shoulder point.
      const Vec2 a = inner + (outer - inner) * 0.2f, b = outer + Vec2{-side * u * 0.05f, u * 0.05f};
      p.Paint(SoftShape(p, LimbOutline(a, b, u * 0.13f, u * 0.15f), 1), [=](float x, float y) {
        return Tone(s.uniform * 0.8f, CylinderLight({x, y}, a, b, u * 0.15f)) * L;
      });
      for (int i = 0; i < 2; ++i) {
        // Two bars sit at 62% and 76% of the way from a to b.
        const Vec2 m = a + (b - a) * (0.62f + 0.14f * static_cast<float>(i));
        const Vec2 across{-(b - a).y, (b - a).x};
        // The perpendicular is normalised to 0.13u, so each bar spans 0.26u across the board.
        const Vec2 n = across * (u * 0.13f / Length(across));
        p.Detail(SoftLine(p, {m - n, m + n}, u * 0.05f, 0), Metal(s.trim, m.y - u * 0.1f, u * 0.2f, L));
      }
    } else if (s.neckline == Neckline::V) {
      Contour seam;
      AppendQuadratic(seam, inner, {c.x + side * sw * 0.75f, top + u * 0.12f}, outer, 10);
      p.Detail(SoftLine(p, seam, u * 0.07f, 0).Intersect(torso), Tone(s.trim, side < 0 ? 0.8f : 0.45f) * L, 0.9f);
    }
  }
  // Badge over the heart, with a drop shadow.
  if (s.neckline != Neckline::Robe) {
    // The badge sits on the figure's left chest, at c.x-1.05u and c.y+2.2u, with radius 0.26u.
    const Vec2 at{c.x - u * 1.05f, c.y + u * 2.2f};
    const float r = u * 0.26f;
    Mask badge = p.NewMask();
    badge.Fill(EmblemShape(at, r));
    // The shadow goes first, shifted down and right by (0.04u, 0.05u), so the badge painted next
    // covers all but its offset edge.
    p.Detail(Shifted(badge, u * 0.04f, u * 0.05f), Tone(s.uniform, 0.0f) * L, 0.7f);
    // The metal gradient spans the badge from its top edge (at.y - r) through its full height 2r.
    p.Detail(badge, Metal(s.trim, at.y - r, 2 * r, L));
  }
}

}  // namespace artgen
