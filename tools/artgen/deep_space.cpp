// The deep-space scenes of the portrait picture store: nebulae, galaxies, a moon, a star and the ion storm.
#include <cmath>

#include "galaxy.h"
#include "light.h"
#include "lightning.h"
#include "nebula.h"
#include "noise.h"
#include "painters.h"
#include "planet_surfaces.h"
#include "sphere.h"
#include "starfield.h"

namespace artgen {
namespace {

// Builds the shared backdrop: a blank canvas with a starfield. The seed fixes the star layout, so
// each scene comes out the same on every run, and only the density varies between scenes.
Canvas StarrySky(int w, int h, std::uint32_t seed, float density = 0.9f) {
  Canvas c(w, h);
  AddStarfield(c, seed, {density, 0.9f, 0.03f});
  return c;
}

}  // namespace

Canvas PaintDeepRingNebula(int w, int h) {
  Canvas c = StarrySky(w, h, 101u, 0.7f);
  // Every layer below is placed relative to this centre and to the ring radius r = 0.3w, so the
  // scene scales with the canvas width.
  const Vec2 centre{w * 0.5f, h * 0.5f};
  const float r = w * 0.3f;
  // The orange layer's shape is a Gaussian of the distance from the circle of radius r, not from
  // the centre, so it peaks on a ring. For w = 200, r = 60 and the brightness falls off over about
  // 21 px (0.35r) on either side of that circle.
  AddNebula(c, {.seed = 11u, .scale = 0.05f, .warp = 0.6f, .brightness = 1.4f, .contrast = 1.2f,
                .color = Ramp{{0.0f, Hex(0x4A1A08)}, {0.5f, Hex(0xE0661A)}, {1.0f, Hex(0xFFD9A0)}},
                .shape = [&](float x, float y) { return Gaussian(Length(Vec2{x, y} - centre) - r, r * 0.35f); }});
  // The blue layer is a Gaussian of the plain distance from the centre, with width 0.75r and
  // scaled by 0.9. It fills the inside of the ring.
  AddNebula(c, {.seed = 12u, .scale = 0.06f, .warp = 0.5f, .brightness = 0.9f, .contrast = 1.5f,
                .color = Ramp{{0.0f, Hex(0x0A2050)}, {1.0f, Hex(0x7FC4FF)}},
                .shape = [&](float x, float y) { return Gaussian(Length(Vec2{x, y} - centre), r * 0.75f) * 0.9f; }});
  // Dust is also centred, but tighter (0.45r) and scaled by 0.7.
  AddDust(c, 13u, 0.07f, [&](float x, float y) { return Gaussian(Length(Vec2{x, y} - centre), r * 0.45f) * 0.7f; });
  AddGlow(c, centre, 1.2f, Hex(0xDDEEFF), 0.2f);
  return c;
}

Canvas PaintDeepSpiralGalaxy(int w, int h) {
  Canvas c = StarrySky(w, h, 102u, 0.6f);
  // A single two-armed galaxy at the centre, with a radius of 0.46w.
  AddGalaxy(c, {.centre = {w * 0.5f, h * 0.5f}, .radius = w * 0.46f, .angle = 0.4f, .inclination = 0.92f, .arms = 2,
                .twist = 3.2f, .rotation = 0.5f, .brightness = 1.2f, .seed = 21u});
  return c;
}

Canvas PaintDeepCollidingGalaxies(int w, int h) {
  Canvas c = StarrySky(w, h, 103u, 0.6f);
  // A faint tidal bridge and tail drawn out of both discs.
  AddNebula(c, {.seed = 31u, .scale = 0.06f, .warp = 0.8f, .brightness = 0.55f, .contrast = 1.4f,
                .color = Ramp{{0.0f, Hex(0x202850)}, {1.0f, Hex(0xB8C8FF)}},
                .shape = [&](float x, float y) {
                  // t runs from 0 at the left edge to 1 at the right edge.
                  const float t = (x / static_cast<float>(w));
                  // The band's centre line starts at 0.78h on the left and ends near the top on
                  // the right: 0.78 - 0.55 + 0.25·sin 5 ≈ -0.01h. At t = 0.66 it lies at about
                  // 0.378h, which is where the smaller galaxy sits (0.38h), so the band runs into
                  // that disc.
                  const float curve = h * (0.78f - 0.55f * t + 0.25f * std::sin(t * 5.0f));
                  return Gaussian(y - curve, h * 0.09f) * 0.8f;
                }});
  // Both galaxies are drawn after the band. This larger one sits lower left; the smaller one sits
  // higher right, with its own arm colour.
  AddGalaxy(c, {.centre = {w * 0.38f, h * 0.56f}, .radius = w * 0.3f, .angle = -0.5f, .inclination = 0.6f, .arms = 2,
                .twist = 2.2f, .rotation = 1.0f, .brightness = 1.1f, .core = Hex(0xFFE0B0), .seed = 32u});
  AddGalaxy(c, {.centre = {w * 0.66f, h * 0.38f}, .radius = w * 0.24f, .angle = 0.9f, .inclination = 0.45f, .arms = 2,
                .twist = 2.6f, .rotation = 2.5f, .brightness = 1.0f, .core = Hex(0xFFD8A8), .arm = Hex(0x9FC0FF),
                .seed = 33u});
  return c;
}

Canvas PaintDeepOrangeNebula(int w, int h) {
  Canvas c = StarrySky(w, h, 104u, 0.6f);
  const Vec2 centre{w * 0.5f, h * 0.52f};
  AddNebula(c, {.seed = 41u, .scale = 0.04f, .warp = 1.2f, .brightness = 1.5f, .contrast = 1.6f,
                .color = Ramp{{0.0f, Hex(0x3A0A04)}, {0.4f, Hex(0xC2400E)}, {0.8f, Hex(0xFF9A3A)}, {1.0f, Hex(0xFFF0C0)}},
                .shape = [&](float x, float y) { return Gaussian(Length(Vec2{x, y} - centre), w * 0.42f); }});
  // The fixed seed keeps the nine glows in the same places each run.
  Random rng(42u);
  for (int i = 0; i < 9; ++i) {
    // Each glow is offset from the centre by up to ±0.28w across and ±0.25h down.
    const Vec2 p{centre.x + rng.Range(-0.28f, 0.28f) * w, centre.y + rng.Range(-0.25f, 0.25f) * h};
    // Scaling the colour by 0.6 to 1.1 varies each glow's brightness while keeping its hue.
    AddGlow(c, p, rng.Range(1.0f, 2.4f), Hex(0xFFD890) * rng.Range(0.6f, 1.1f), 0.5f);
  }
  return c;
}

Canvas PaintDeepEdgeOnGalaxy(int w, int h) {
  Canvas c = StarrySky(w, h, 105u, 0.6f);
  // The main disc sits low, at 0.62h, which leaves the upper corners free for two small companion
  // galaxies.
  AddGalaxy(c, {.centre = {w * 0.5f, h * 0.62f}, .radius = w * 0.47f, .angle = -0.12f, .inclination = 0.13f, .arms = 2,
                .twist = 3.0f, .brightness = 1.4f, .core = Hex(0xFFE2B8), .seed = 51u, .dust = 0.9f});
  AddGalaxy(c, {.centre = {w * 0.26f, h * 0.22f}, .radius = w * 0.09f, .angle = 0.6f, .inclination = 0.6f,
                .brightness = 0.9f, .seed = 52u, .dust = 0.2f});
  AddGalaxy(c, {.centre = {w * 0.7f, h * 0.18f}, .radius = w * 0.07f, .angle = -0.4f, .inclination = 0.8f,
                .brightness = 0.8f, .core = Hex(0xFFF0D8), .seed = 53u, .dust = 0.2f});
  return c;
}

Canvas PaintDeepAngledGalaxy(int w, int h) {
  Canvas c = StarrySky(w, h, 106u, 0.6f);
  AddGalaxy(c, {.centre = {w * 0.5f, h * 0.5f}, .radius = w * 0.47f, .angle = 0.55f, .inclination = 0.48f, .arms = 2,
                .twist = 3.6f, .rotation = 0.3f, .brightness = 1.3f, .seed = 61u, .dust = 0.8f});
  return c;
}

Canvas PaintDeepWhiteBurst(int w, int h) {
  Canvas c(w, h);
  // The starfield is built directly here rather than through StarrySky, with lower values and 0 as
  // its third setting.
  AddStarfield(c, 107u, {0.4f, 0.7f, 0.0f});
  const Vec2 centre{w * 0.5f, h * 0.5f};
  Random rng(71u);
  for (int i = 0; i < 11; ++i) {
    // The 11 bolts are spaced 2π/11 ≈ 0.571 rad apart, and each gets ±0.2 rad of jitter.
    // Neighbours therefore stay at least 0.171 rad apart and never swap order.
    const float a = 2 * kPi * static_cast<float>(i) / 11.0f + rng.Range(-0.2f, 0.2f);
    const float len = w * rng.Range(0.28f, 0.46f);
    // The per-bolt seed 700 + i makes every bolt's shape different yet repeatable.
    AddBolt(c, centre, centre + Vec2{std::cos(a), std::sin(a)} * len, 700u + static_cast<std::uint32_t>(i),
            {.jitter = 0.22f, .branching = 0.5f, .depth = 2, .width = 0.9f, .core = Hex(0xE8ECFF) * 0.9f,
             .glow = Hex(0x8C9CC8) * 0.3f, .glow_radius = 2});
  }
  AddGlow(c, centre, 3.5f, Hex(0xFFFFFF), 0.6f);
  return c;
}

Canvas PaintSectorIonStorm(int w, int h) {
  Canvas c = StarrySky(w, h, 108u, 0.5f);
  // The band runs from lower left to upper right.
  const Vec2 a{0, h * 0.78f}, b{static_cast<float>(w), h * 0.3f};
  // dir is the unit vector along the band, and normal is dir turned a quarter turn. With a on the
  // left edge and b higher on the right edge, normal has positive x and y.
  const Vec2 dir = (b - a) * (1.0f / Length(b - a)), normal{-dir.y, dir.x};
  // across gives the signed distance of a point from the line a-b, measured along normal.
  auto across = [&](float x, float y) { return Dot(Vec2{x, y} - a, normal); };
  AddNebula(c, {.seed = 81u, .scale = 0.05f, .warp = 1.3f, .brightness = 1.5f, .contrast = 1.3f,
                .color = Ramp{{0.0f, Hex(0x1A0630)}, {0.5f, Hex(0x7A2AD0)}, {0.85f, Hex(0xC890FF)}, {1.0f, Hex(0xFFFFFF)}},
                .shape = [&](float x, float y) { return Gaussian(across(x, y), h * 0.17f); }});
  Random rng(82u);
  for (int i = 0; i < 4; ++i) {
    // t0 lies in [-0.1, 0.5] and t1 lies in [0.35, 1.2], so a bolt may start before a or end
    // beyond b, running off the canvas.
    const float t0 = rng.Range(-0.1f, 0.5f), t1 = t0 + rng.Range(0.45f, 0.7f);
    // Each end is moved up to 8 px off the band's centre line.
    const Vec2 p0 = a + (b - a) * t0 + normal * rng.Range(-8, 8), p1 = a + (b - a) * t1 + normal * rng.Range(-8, 8);
    AddBolt(c, p0, p1, 800u + static_cast<std::uint32_t>(i),
            {.jitter = 0.3f, .branching = 0.45f, .depth = 3, .width = 1.1f, .core = Hex(0xF4E8FF),
             .glow = Hex(0x9A4CFF) * 0.35f, .glow_radius = 3});
  }
  // Sparks thrown up out of the band.
  for (int i = 0; i < 70; ++i) {
    // The distance is taken along -normal, so sparks land on the upward side of the band. It is a
    // uniform value in [0, 0.35h] times the square root of a second uniform, so it never exceeds
    // 0.35h.
    const Vec2 p = a + (b - a) * rng.Unit() + normal * (-rng.Range(0, h * 0.35f) * std::pow(rng.Unit(), 0.5f));
    AddPoint(c, p, Mix(Hex(0xE0C0FF), Hex(0xFFFFFF), rng.Unit()) * rng.Range(0.4f, 1.2f));
    // About one spark in five also gets a small glow.
    if (rng.Unit() < 0.2f) AddGlow(c, p, 0.8f, Hex(0xC080FF) * 0.7f, 0.2f);
  }
  return c;
}

Canvas PaintDeepCrateredMoon(int w, int h) {
  Canvas c = StarrySky(w, h, 109u, 0.4f);
  // The radius is 0.44 of the shorter side, so the moon fits whether the canvas is wide or tall.
  PaintSphere(c, {.centre = {w * 0.5f, h * 0.5f}, .radius = std::min(w, h) * 0.44f, .light = {-0.7f, -0.35f, 0.55f},
                  .albedo = CrateredRock(91u, Hex(0xC8C6C2), Hex(0x2E2D2C), 90), .ambient = 0.015f,
                  .limb_darkening = 0.25f});
  return c;
}

Canvas PaintDeepGasBands(int w, int h) {
  Canvas c = StarrySky(w, h, 110u, 0.8f);
  // Each band is a Gaussian of the vertical distance from a sloped line. The line wobbles by ±10
  // px with a period of 2π/0.03 ≈ 209 px.
  auto band = [&](float x, float y, float y0, float slope, float width) {
    return Gaussian(y - (y0 + slope * x + 10.0f * std::sin(x * 0.03f)), width);
  };
  AddNebula(c, {.seed = 101u, .scale = 0.03f, .warp = 1.4f, .brightness = 1.3f, .contrast = 1.3f,
                .color = Ramp{{0.0f, Hex(0x0A1A40)}, {0.5f, Hex(0x3A7AD8)}, {0.85f, Hex(0xA8D4FF)}, {1.0f, Hex(0xFFFFFF)}},
                .shape = [&](float x, float y) {
                  // Taking the max rather than the sum means the two bands never brighten each
                  // other where they meet.
                  return std::max(band(x, y, h * 0.22f, 0.25f, h * 0.11f), band(x, y, h * 0.62f, 0.18f, h * 0.12f));
                }});
  return c;
}

Canvas PaintDeepBlueStar(int w, int h) {
  Canvas c = StarrySky(w, h, 111u, 0.5f);
  const Vec2 centre{w * 0.5f, h * 0.5f};
  // A wide, dim blue halo goes first, then a small core at 1.5× brightness.
  AddGlow(c, centre, w * 0.11f, Hex(0x3A70FF) * 0.7f, 0.8f);
  AddGlow(c, centre, w * 0.045f, Hex(0xDDEBFF) * 1.5f, 0.3f);
  // Two sets of four spikes. The second is shorter and dimmer, and its last argument is kPi / 4
  // instead of 0.
  AddSpikes(c, centre, w * 0.45f, Hex(0xB8D0FF) * 1.6f, 4, 0.0f);
  AddSpikes(c, centre, w * 0.2f, Hex(0x9AB8FF), 4, kPi / 4);
  return c;
}

}  // namespace artgen
