// The space scenes of the sector picture store: planets, asteroids, a star flare and nebulae.
#include <cmath>

#include "light.h"
#include "mask.h"
#include "nebula.h"
#include "noise.h"
#include "painters.h"
#include "planet_surfaces.h"
#include "sphere.h"
#include "starfield.h"

namespace artgen {

// The order matters: stars first, then the far half of the rings, then the world, then the near
// half, so the planet hides the back of the rings and the front crosses over it.
Canvas PaintStoreStarFlare(int w, int h) {
  Canvas c(w, h);
  AddStarfield(c, 201u, {0.6f, 0.8f, 0.02f});
  // A grey ringed world low at the right, its rings crossing in front.
  const Vec2 centre{w * 0.7f, h * 0.98f};
  const float r = w * 0.4f;
  // This rotation in radians tilts the ring ellipse. It also sets the slope of the line that
  // splits the rings into front and back halves below.
  const float tilt = -0.22f;
  auto ring_band = [&](float x, float y, float inner, float outer) {
    const float ca = std::cos(tilt), sa = std::sin(tilt);
    const float dx = x - centre.x, dy = y - centre.y;
    // Rotates into the ring frame and stretches v by 1/0.28, so the flattened ring ellipse becomes
    // a circle. d is then the distance in planet radii.
    const float u = dx * ca + dy * sa, v = (-dx * sa + dy * ca) / 0.28f;
    const float d = std::sqrt(u * u + v * v) / r;
    // Gives a soft band between the inner and outer radii (1.18 to 1.6 as called), a dark gap
    // centred at 1.33 radii, and fine ringlets from the sine.
    return SmoothStep(inner - 0.02f, inner, d) * SmoothStep(outer + 0.02f, outer, d) * (1.0f - 0.8f * Gaussian(d - 1.33f, 0.025f)) * (0.8f + 0.2f * std::sin(d * 60.0f));
  };
  Canvas rings(w, h);
  rings.Shade([&](float x, float y) { return Hex(0xA8A49C) * ring_band(x, y, 1.18f, 1.6f) * 0.8f; });
  // Back half of the rings, the world, then the front half.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (y + 0.5f < centre.y - (x + 0.5f - centre.x) * std::tan(tilt)) c.Add(x, y, rings.at(x, y));
  PaintSphere(c, {.centre = centre, .radius = r, .light = {-0.9f, -0.5f, 0.2f}, .albedo = GreyWorld(202u),
                  .ambient = 0.0f, .atmosphere = Hex(0x6A6A70), .atmosphere_width = 0.03f});
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (y + 0.5f >= centre.y - (x + 0.5f - centre.x) * std::tan(tilt)) c.Add(x, y, rings.at(x, y));
  // The star flares just over the limb.
  const Vec2 star{centre.x - r * 0.8f, centre.y - r * 0.62f};
  // The glow and the six spikes come last so they lie over the planet's limb.
  AddGlow(c, star, 6.0f, Hex(0xFFF4DA) * 1.6f, 0.9f);
  AddSpikes(c, star, w * 0.5f, Hex(0xFFF0D0) * 1.8f, 6, 0.3f);
  return c;
}

// The dust darkens the nebula wherever the pillar mask is strong. The rim is computed separately
// and added afterwards, so the dust does not dim it.
Canvas PaintStoreDustPillar(int w, int h) {
  Canvas c(w, h);
  AddStarfield(c, 211u, {0.5f, 0.7f, 0.02f});
  AddNebula(c, {.seed = 212u, .scale = 0.02f, .warp = 0.8f, .brightness = 1.2f, .contrast = 1.4f,
                .color = Ramp{{0.0f, Hex(0x0C2A3A)}, {0.4f, Hex(0x2A8A8A)}, {0.75f, Hex(0xE0A050)}, {1.0f, Hex(0xFFF0C8)}},
                .shape = [&](float x, float y) { return 0.35f + 0.65f * Gaussian(Length(Vec2{x - w * 0.55f, y - h * 0.25f}), w * 0.45f); }});
  // The pillar rises from the bottom, leaning a little, with a bright rim where light strikes it.
  auto pillar = [&](float x, float y) {
    const float t = Clamp01(y / static_cast<float>(h));
    // The axis leans from 0.5w at the top (t = 0) to 0.42w at the bottom, plus a noise wobble
    // scaled by 8 pixels.
    const float axis = w * (0.42f + 0.08f * (1 - t)) + 8.0f * (Fbm(y * 0.04f, 3.0f, 213u, 3) - 0.5f);
    // The half-width widens from 0.05w at the top to 0.16w at the bottom, then noise roughens it.
    const float half = w * (0.05f + 0.11f * t) * (0.8f + 0.5f * Fbm(x * 0.05f, y * 0.05f, 214u, 4));
    const float top = h * 0.12f;
    // A 6-pixel soft edge around the half-width. The head fades in near 0.12h, and its top edge is
    // lifted by noise of up to 20 pixels.
    return SmoothStep(half + 3, half - 3, std::fabs(x - axis)) * SmoothStep(top - 4, top + 10, y + 20.0f * Fbm(x * 0.06f, 1.0f, 215u, 3));
  };
  Canvas rim(w, h);
  // The rim is bright where the pillar covers (x, y) but not the point 3 pixels right and 2 down,
  // which gives a thin edge on that side.
  rim.Shade([&](float x, float y) { return Hex(0xFFC880) * (Clamp01(pillar(x, y) - pillar(x + 3.0f, y + 2.0f)) * 0.6f); });
  AddDust(c, 216u, 0.06f, [&](float x, float y) { return pillar(x, y) * 1.6f; }, Hex(0x0A0604));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) c.Add(x, y, rim.at(x, y));
  return c;
}

Canvas PaintStoreVioletNebula(int w, int h) {
  Canvas c(w, h);
  AddStarfield(c, 221u, {0.8f, 0.9f, 0.03f});
  const Vec2 centre{w * 0.5f, h * 0.5f};
  AddNebula(c, {.seed = 222u, .scale = 0.024f, .warp = 1.0f, .brightness = 2.4f, .contrast = 1.2f,
                .color = Ramp{{0.0f, Hex(0x140A40)}, {0.45f, Hex(0x5A2AB0)}, {0.8f, Hex(0x4A8AE8)}, {1.0f, Hex(0xE8F0FF)}},
                .shape = [&](float x, float y) {
                  // Normalising by 0.5w across and 0.38h down makes the glow spread further
                  // horizontally than a circle would.
                  const Vec2 d{(x - centre.x) / (w * 0.5f), (y - centre.y) / (h * 0.38f)};
                  return Gaussian(Length(d), 0.75f);
                }});
  // A dust lane about 0.06h wide runs through the middle and slopes down to the right, 0.2 pixels
  // per pixel.
  AddDust(c, 223u, 0.05f, [&](float x, float y) { return Gaussian(y - (h * 0.55f + 0.2f * (x - centre.x)), h * 0.06f) * 0.8f; });
  return c;
}

Canvas PaintSectorAsteroids(int w, int h) {
  Canvas c(w, h);
  AddStarfield(c, 231u, {0.7f, 0.8f, 0.02f});
  const Vec2 sun{w * 0.82f, h * 0.18f};
  AddGlow(c, sun, 3.5f, Hex(0xFFF6E0) * 1.5f, 1.2f);
  AddSpikes(c, sun, w * 0.35f, Hex(0xFFF0D8) * 1.2f, 4, 0.2f);
  Random rng(232u);
  // Far rocks first, small and dim; near ones large.
  for (int i = 0; i < 26; ++i) {
    // Depth runs from 0 for the first rock to 1 for the last, so later rocks are drawn nearer and
    // on top.
    const float depth = static_cast<float>(i) / 25.0f;
    // The radius grows as depth^2.2. Rock 0 has a radius of 1.5, and rock 25 has a radius between
    // 12.3 and 23.1 depending on the random factor.
    const float radius = 1.5f + 18.0f * std::pow(depth, 2.2f) * rng.Range(0.6f, 1.2f);
    // Positions spill a little past the picture edges, so some rocks are cut off.
    const Vec2 p{rng.Range(-0.05f, 1.05f) * w, rng.Range(0.15f, 1.05f) * h};
    // A rock whose edge would come within 8 pixels of the sun's centre is skipped before its
    // remaining random draws.
    if (Length(p - sun) < radius + 8) continue;
    const float lumpy = rng.Range(0, 100);
    // The star stands behind the field: the rocks are lit from the side and behind.
    const Vec3 light{sun.x - p.x, sun.y - p.y, Length(sun - p) * 0.25f};
    // The rock tone brightens from 0.45 for the far rocks to 1.0 for the near ones.
    PaintSphere(c, {.centre = p, .radius = radius, .light = light,
                    .albedo = CrateredRock(240u + static_cast<std::uint32_t>(i), Hex(0x8A857E) * (0.45f + 0.55f * depth),
                                           Hex(0x2A2826), 25),
                    .ambient = 0.03f, .spin = rng.Range(0, 6), .tilt = rng.Range(-1, 1), .limb_darkening = 0.1f,
                    .outline = [lumpy](float a) {
                      // The noise is sampled on a circle of radius 1.6 offset by lumpy, so the
                      // outline closes up at a full turn and each rock has its own silhouette.
                      return 0.75f + 0.35f * ValueNoise(std::cos(a) * 1.6f + lumpy, std::sin(a) * 1.6f + lumpy, 7u);
                    }});
  }
  return c;
}

Canvas PaintSectorGreyPlanet(int w, int h) {
  Canvas c(w, h);
  AddStarfield(c, 251u, {0.6f, 0.8f, 0.02f});
  // The nebula is centred upper left and painted first, so the planet at lower right covers part
  // of it.
  AddNebula(c, {.seed = 252u, .scale = 0.025f, .warp = 1.0f, .brightness = 1.2f, .contrast = 1.5f,
                .color = Ramp{{0.0f, Hex(0x2A0E06)}, {0.5f, Hex(0x8A2A14)}, {0.8f, Hex(0xC8643A)}, {1.0f, Hex(0xF0C090)}},
                .shape = [&](float x, float y) { return Gaussian(Length(Vec2{x - w * 0.3f, y - h * 0.3f}), w * 0.55f); }});
  PaintSphere(c, {.centre = {w * 0.56f, h * 0.6f}, .radius = w * 0.33f, .light = {-0.6f, -0.55f, 0.55f},
                  .albedo = GreyWorld(253u), .ambient = 0.02f, .atmosphere = Hex(0x5A4A48), .atmosphere_width = 0.04f});
  return c;
}

Canvas PaintStorePlanetEdge(int w, int h) {
  Canvas c(w, h);
  AddStarfield(c, 261u, {0.7f, 0.8f, 0.02f});
  // The top of the sphere sits at 1.75h - 1.25h = 0.5h, so the world fills the lower half under a
  // curved horizon.
  PaintSphere(c, {.centre = {w * 0.42f, h * 1.75f}, .radius = h * 1.25f, .light = {0.5f, -0.8f, 0.35f},
                  .albedo = OceanWorld(262u), .ambient = 0.01f, .atmosphere = Hex(0x5AA0FF), .atmosphere_width = 0.025f,
                  .spin = 0.8f, .tilt = -0.7f, .limb_darkening = 0.2f});
  return c;
}

}  // namespace artgen
