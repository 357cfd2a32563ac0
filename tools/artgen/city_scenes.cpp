// The cities and the station of the sector store.
#include <cmath>

#include "city.h"
#include "light.h"
#include "mask.h"
#include "nebula.h"
#include "noise.h"
#include "painters.h"
#include "ship_design.h"
#include "starfield.h"

namespace artgen {
namespace {

// A row of towers across the picture, thinning and fading with distance.
void Skyline(Canvas& c, std::uint32_t seed, float base, float max_height, TowerTop top, Rgb body, Rgb haze,
             float distance, int count, float lit) {
  // The same seed gives the same row of towers.
  Random rng(seed);
  for (int i = 0; i < count; ++i) {
    // Tower i is placed at a random 10–90% inside its own slot of width w/count. With w=200 and
    // count=10, tower 3 lands between x=62 and x=78.
    const float x = (static_cast<float>(i) + rng.Range(0.1f, 0.9f)) * static_cast<float>(c.width()) / static_cast<float>(count);
    // Width shrinks with distance, from factor 1.2 when near to 0.7 at distance 1. Each tower's
    // seed is seed*31+i, so the towers differ from one another but the row repeats for the same
    // seed.
    DrawTower(c, {.x = x, .base = base, .width = rng.Range(5, 12) * (1.2f - distance * 0.5f),
                  .height = max_height * rng.Range(0.4f, 1.0f), .top = top, .body = body, .lit = lit, .haze = haze,
                  .distance = distance, .seed = seed * 31u + static_cast<std::uint32_t>(i)});
  }
}

}  // namespace

Canvas PaintSectorSol(int w, int h) {
  Canvas c(w, h);
  PaintSky(c, Ramp{{0.0f, Hex(0x2A6AC8)}, {0.6f, Hex(0x8AC0F0)}, {1.0f, Hex(0xC8E0F8)}});
  AddClouds(c, 401u, h * 0.05f, h * 0.4f, Hex(0xF4F8FF), 0.7f);
  const float ground = h * 0.78f;
  // A far, pale row with its lit share set to 0.
  Skyline(c, 402u, ground - 8, h * 0.3f, TowerTop::Flat, Hex(0x7A8AA0), Hex(0xB0CCE8), 0.8f, 12, 0.0f);
  // The plaza.
  c.Paint(Mask(w, h).Fill(Rect(0, ground - 10, static_cast<float>(w), static_cast<float>(h) - ground + 10)),
          [&](float x, float y) {
            // The parity of x/8 + y/4 alternates the brightness between 1 and 0.93, which gives
            // slanted rows of tiles.
            const float tile = (static_cast<int>(x / 8 + y / 4) % 2) ? 1.0f : 0.93f;
            return Mix(Hex(0xA8A49C), Hex(0xD8D2C6), (y - ground) / (h - ground)) * tile;
          });
  // The headquarters: a broad dome on a columned drum.
  const Vec2 hq{w * 0.5f, ground - 12};
  c.Paint(Mask(w, h).Fill(Rect(hq.x - w * 0.3f, hq.y - h * 0.18f, w * 0.6f, h * 0.18f + 2)),
          [&](float x, float) { return Mix(Hex(0xE8E4DA), Hex(0x9A968E), Clamp01((x - hq.x + w * 0.3f) / (w * 0.6f))); });
  Mask columns(w, h);
  for (int i = 0; i < 11; ++i) {
    // Eleven columns 0.054w apart, from 0.27w left of centre to 0.27w right, so the colonnade is
    // symmetric.
    const float x = hq.x - w * 0.27f + static_cast<float>(i) * w * 0.054f;
    columns.Fill(Rect(x, hq.y - h * 0.15f, 1.6f, h * 0.15f));
  }
  c.Paint(columns, Hex(0x5A5850), 0.7f);
  Mask dome(w, h);
  dome.Fill(Ellipse({hq.x, hq.y - h * 0.18f}, w * 0.26f, h * 0.2f));
  // Subtracting everything from the dome's centre row downward leaves only the upper half of the
  // ellipse.
  dome.Subtract(Mask(w, h).Fill(Rect(0, hq.y - h * 0.18f, static_cast<float>(w), static_cast<float>(h))));
  c.Paint(dome, [&](float x, float y) {
    const float t = Clamp01((x - (hq.x - w * 0.26f)) / (w * 0.52f));
    // The cosine of x makes vertical ribs about 12.6 pixels apart (2π/0.5).
    const float rib = 0.9f + 0.1f * std::cos((x - hq.x) * 0.5f);
    return Mix(Hex(0xDCE8F4), Hex(0x5A6A80), t * 0.8f + (y - (hq.y - h * 0.38f)) / h * 0.2f) * rib;
  });
  // The dome's top is at hq.y-0.38h, and the mast spans hq.y-0.46h to hq.y-0.36h, so it rises
  // 0.08h above the dome.
  c.Paint(Mask(w, h).Fill(Rect(hq.x - 1.5f, hq.y - h * 0.46f, 3, h * 0.1f)), Hex(0x8A8A90));
  // Small figures crossing the plaza.
  Random rng(403u);
  for (int i = 0; i < 14; ++i) {
    // Figures scale from 0.6 at the ground row to 1.6 at the bottom, so the nearer ones are
    // larger.
    const float x = rng.Range(0.05f, 0.95f) * w, y = rng.Range(ground, h - 4.0f), s = 0.6f + (y - ground) / (h - ground);
    Mask figure(w, h);
    figure.Fill(Rect(x - s, y - 5 * s, 2 * s, 5 * s));
    figure.Fill(Circle({x, y - 6 * s}, s * 1.1f, 12));
    c.Paint(figure, rng.Unit() < 0.5f ? Hex(0x8A1A14) : Hex(0x2A2A34));
  }
  // A craft flying overhead.
  const ShipDesign craft = PersonnelShuttlePlan();
  DrawShadedShip(c, Projected(craft, FitInto(craft, w * 0.66f, h * 0.06f, w * 0.22f, h * 0.14f, 0)),
                 {.light = Hex(0xE8ECF0), .dark = Hex(0x3A4050)});
  return c;
}

Canvas PaintSectorStation(int w, int h) {
  Canvas c(w, h);
  AddStarfield(c, 411u, {0.5f, 0.7f, 0.02f});
  AddNebula(c, {.seed = 412u, .scale = 0.025f, .warp = 1.0f, .brightness = 1.8f, .contrast = 1.1f,
                .color = Ramp{{0.0f, Hex(0x3A0E04)}, {0.5f, Hex(0xC0500E)}, {0.85f, Hex(0xFFA040)}, {1.0f, Hex(0xFFF0C0)}},
                .shape = [&](float x, float y) { return std::exp(-Length(Vec2{x - w * 0.7f, y - h * 0.4f}) / (w * 0.5f)); }});
  // A central spine with rings stacked along it, widest in the middle.
  const float cx = w * 0.42f;
  Mask spine(w, h);
  spine.Fill(Rect(cx - 3, h * 0.04f, 6, h * 0.92f));
  c.Paint(spine, [&](float x, float) { return Mix(Hex(0xC8C8CC), Hex(0x3A3A40), Clamp01((x - cx + 3) / 6)); });
  for (int i = 0; i < 7; ++i) {
    const float y = h * (0.12f + 0.125f * static_cast<float>(i));
    // The sine argument runs from 0.15π to 0.85π over rings 0–6 and peaks at ring 3, where r =
    // 0.3w. The end rings get about 0.1+0.2*0.454 ≈ 0.19w.
    const float r = w * (0.1f + 0.2f * std::sin(kPi * (0.15f + 0.7f * static_cast<float>(i) / 6.0f)));
    Mask ring(w, h);
    ring.Fill(Ellipse({cx, y}, r, r * 0.22f));
    c.Paint(ring, [&](float x, float yy) {
      const float t = Clamp01((x - (cx - r)) / (2 * r));
      // The half of the ring above its centre row is brightened to 1.05 and the lower half dimmed
      // to 0.75.
      return Mix(Hex(0xE0DCD4), Hex(0x2E2C30), t * 0.9f) * (yy < y ? 1.05f : 0.75f);
    });
    Random rng(413u + static_cast<std::uint32_t>(i));
    // About r/2 lights per ring. The angle lies strictly between 0 and π, so sin(a) is positive
    // and the lights fall below the centre row, along the front rim.
    for (int k = 0; k < static_cast<int>(r / 2); ++k) {
      const float a = rng.Range(0.15f, kPi - 0.15f);
      AddPoint(c, {cx + r * 0.85f * std::cos(a), y + r * 0.16f * std::sin(a)}, Hex(0xFFE0A0) * rng.Range(0.4f, 1.0f));
    }
  }
  // A red glow sits at the top end of the spine.
  AddGlow(c, {cx, h * 0.03f}, 1.2f, Hex(0xFF4030), 0.3f);
  return c;
}

Canvas PaintSectorLakesideCity(int w, int h) {
  Canvas c(w, h);
  PaintSky(c, Ramp{{0.0f, Hex(0x1A1A48)}, {0.35f, Hex(0x6A3A78)}, {0.55f, Hex(0xE07A50)}, {0.6f, Hex(0xF0A060)}, {1.0f, Hex(0x1A1A30)}});
  const float shore = h * 0.6f;
  const Rgb haze = Hex(0xC07060);
  Skyline(c, 421u, shore, h * 0.3f, TowerTop::Mushroom, Hex(0x5A4058), haze, 0.7f, 9, 0.3f);
  // The far row is small and hazy and the near row large and dark. Both share the same haze and
  // shore row.
  Skyline(c, 422u, shore, h * 0.45f, TowerTop::Mushroom, Hex(0x2A2030), haze, 0.15f, 5, 0.45f);
  // The lake mirrors the sky and the city, broken by ripples.
  for (int y = static_cast<int>(shore); y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The ripple offset is scaled by depth below the shore, 0.15 per row, so the water is still
      // at the shoreline and broken further down.
      const float ripple = 2.0f * (ValueNoise(x * 0.05f, y * 0.6f, 423u) - 0.5f) * (y - shore) * 0.15f;
      // Row y reads the row mirrored about the shore, shifted by the ripple: shore+10 reads
      // shore-10. Rows are rewritten from the shore downward.
      const int sy = static_cast<int>(2 * shore - y + ripple);
      const Rgb mirrored = c.at(std::clamp(x + static_cast<int>(ripple), 0, w - 1), std::clamp(sy, 0, h - 1));
      // The reflection is dimmed to 65% and blended up to 60% toward dark water at the bottom.
      c.at(x, y) = Mix(mirrored * 0.65f, Hex(0x101828), Clamp01((y - shore) / (h - shore)) * 0.6f);
    }
  // A tree trunk at the right edge in silhouette, with a branch.
  Mask trunk(w, h);
  // A polygon down the right edge with a kink at half height, so the trunk leans.
  trunk.Fill(Contour{{w * 0.86f, 0}, {static_cast<float>(w), 0}, {static_cast<float>(w), static_cast<float>(h)}, {w * 0.8f, static_cast<float>(h)}, {w * 0.88f, h * 0.5f}});
  trunk.Stroke({{w * 0.88f, h * 0.3f}, {w * 0.7f, h * 0.12f}, {w * 0.6f, h * 0.1f}}, 3.0f);
  // The noise is stretched 0.3 across and 0.05 down, which gives vertical bark streaks.
  c.Paint(trunk, [&](float x, float y) { return Hex(0x1A120E) * (0.8f + 0.4f * Fbm(x * 0.3f, y * 0.05f, 424u, 3)); });
  return c;
}

Canvas PaintStoreDomedCity(int w, int h) {
  Canvas c(w, h);
  PaintSky(c, Ramp{{0.0f, Hex(0x0E1030)}, {0.5f, Hex(0x4A2A5A)}, {0.75f, Hex(0xD06848)}, {1.0f, Hex(0x3A2028)}});
  AddStarfield(c, 431u, {0.3f, 0.5f, 0.0f});
  const float ground = h * 0.86f;
  const Rgb haze = Hex(0xB06050);
  Skyline(c, 432u, ground, h * 0.35f, TowerTop::Dome, Hex(0x5A4A60), haze, 0.7f, 10, 0.3f);
  Skyline(c, 433u, ground, h * 0.6f, TowerTop::Dome, Hex(0x2A2434), haze, 0.1f, 6, 0.5f);
  c.Paint(Mask(w, h).Fill(Rect(0, ground, static_cast<float>(w), h - ground)), Hex(0x141018));
  return c;
}

Canvas PaintSectorPaleCity(int w, int h) {
  Canvas c(w, h);
  PaintSky(c, Ramp{{0.0f, Hex(0x5A6A80)}, {0.7f, Hex(0xB8C0C8)}, {1.0f, Hex(0xD8DCDC)}});
  AddClouds(c, 441u, 0, h * 0.55f, Hex(0xE8ECF0), 0.9f);
  // A pale layer over the top 55%, then a darker, thinner bank between 0.1h and 0.45h on top of
  // it.
  AddClouds(c, 442u, h * 0.1f, h * 0.45f, Hex(0x6A7484), 0.5f);
  const float ground = h * 0.9f;
  const Rgb haze = Hex(0xC8CCD0);
  Skyline(c, 443u, ground, h * 0.5f, TowerTop::Spire, Hex(0xB8B4AC), haze, 0.6f, 9, 0.1f);
  Skyline(c, 444u, ground, h * 0.7f, TowerTop::Flat, Hex(0xE4E0D6), haze, 0.15f, 6, 0.15f);
  c.Paint(Mask(w, h).Fill(Rect(0, ground, static_cast<float>(w), h - ground)), Hex(0x8A8680));
  // A tall fluted column in front.
  const float cx = w * 0.2f, cw = w * 0.09f;
  c.Paint(Mask(w, h).Fill(Rect(cx - cw / 2, 0, cw, static_cast<float>(h))), [&](float x, float) {
    const float t = (x - (cx - cw / 2)) / cw;
    // t runs 0 to 1 across the column, so cos(8πt) makes four grooves.
    const float flute = 0.92f + 0.08f * std::cos(t * kPi * 8);
    return Mix(Hex(0xF4F0E8), Hex(0x7A766E), t) * flute;
  });
  // A plinth 1.5 column widths wide covers the column's foot.
  c.Paint(Mask(w, h).Fill(Rect(cx - cw * 0.75f, h * 0.84f, cw * 1.5f, h * 0.16f)), Hex(0xC8C4BA));
  return c;
}

}  // namespace artgen
