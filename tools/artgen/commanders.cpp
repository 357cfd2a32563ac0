// The empire selection's commander pictures and the command screen's player emblem.
#include <cmath>

#include "emblem.h"
#include "full_figure.h"
#include "light.h"
#include "mask.h"
#include "noise.h"
#include "painters.h"
#include "resample.h"
#include "starfield.h"

namespace artgen {
namespace {

// The emblem is painted at twice the output size and box-averaged down.
constexpr int kCommanderSuper = 2;
// Each figure is painted at three times the output size and reduced with DownsampledSharp at the
// end.
constexpr int kFigureSuper = 3;  // the commanders are painted larger still, for crisp faces

// Polished metal along a direction: bright where it faces the light, dark beyond.
std::function<Rgb(float, float)> Steel(Vec2 from, Vec2 to, Rgb light_end, Rgb dark_end) {
  // The point is projected onto the line from→to: t is 0 at `from` and 1 at `to`, clamped.
  // cos(11t) adds ±10% bands that read as polish.
  const Vec2 d = to - from;
  const float len2 = Dot(d, d);
  return [=](float x, float y) {
    const float t = Clamp01(Dot(Vec2{x, y} - from, d) / len2);
    return Mix(light_end, dark_end, t) * (0.9f + 0.2f * std::cos(t * 11.0f));
  };
}

}  // namespace

Canvas PaintCommanderAccord(int w, int h) {
  // Every coordinate below is in supersampled pixels.
  const int W = w * kFigureSuper, H = h * kFigureSuper;
  const float Wf = static_cast<float>(W), Hf = static_cast<float>(H);
  Canvas c(W, H);
  // The bridge: dark panelled walls, a floor catching the light of the window.
  c.Shade([&](float x, float y) {
    // At each sixth of the width, a seam 4% of a panel wide is darkened to 75%.
    const float panel = std::fmod(x / Wf * 6.0f, 1.0f) < 0.04f ? 0.75f : 1.0f;
    const Rgb wall = Mix(Hex(0x262C3A), Hex(0x12141C), y / Hf) * panel;
    // The floor starts at 86% of the height.
    return y > Hf * 0.86f ? Mix(Hex(0x30323C), Hex(0x14151A), (y - Hf * 0.86f) / (Hf * 0.14f)) : wall;
  });
  // A tall window onto the stars, with a planet's edge low in one corner.
  const float wx = Wf * 0.08f, wy = Hf * 0.04f, ww = Wf * 0.84f, wh = Hf * 0.6f;
  // The stars are painted on a separate canvas the size of the window, so they stay inside it when
  // Place copies them over the wall.
  Canvas window(static_cast<int>(ww), static_cast<int>(wh), Hex(0x020308));
  AddStarfield(window, 601u, {0.35f, 1.0f, 0.04f});
  // The glow's centre lies below the window's bottom edge (1.05 wh), so only its upper rim shows,
  // as a planet's edge.
  AddGlow(window, {ww * 0.85f, wh * 1.05f}, ww * 0.35f, Hex(0x2A4A8A) * 0.6f, 0.4f);
  c.Place(window, static_cast<int>(wx), static_cast<int>(wy));
  Mask frame(W, H);
  frame.Stroke(Rect(wx, wy, ww, wh), Wf * 0.035f, true);
  frame.Stroke({{wx + ww / 2, wy}, {wx + ww / 2, wy + wh}}, Wf * 0.02f);
  c.Paint(frame, [&](float x, float y) { return Mix(Hex(0x6A7284), Hex(0x30343E), Clamp01((x - wx) / ww * 0.6f + (y - wy) / wh * 0.4f)); });

  // u is half the head height, and the pose is laid out in u from the head centre. For h=200:
  // H=600, size=72, u=36, and the rail lands at row 60+6.1*36 = 279.6.
  const float size = Hf * 0.12f, u = size / 2;
  const Vec2 head{Wf * 0.5f, Hf * 0.1f};
  const float rail = head.y + u * 6.1f;
  Pose pose;
  pose.elbows[0] = {head.x - u * 2.35f, head.y + u * 4.3f};
  pose.elbows[1] = {head.x + u * 2.35f, head.y + u * 4.3f};
  // The hands sit 0.15u above the rail so they rest on it.
  pose.hands[0] = {head.x - u * 1.95f, rail - u * 0.15f};
  pose.hands[1] = {head.x + u * 1.95f, rail - u * 0.15f};
  pose.hips[0] = {head.x - u * 0.6f, head.y + u * 6.4f};
  pose.hips[1] = {head.x + u * 0.6f, head.y + u * 6.4f};
  pose.knees[0] = {head.x - u * 0.75f, head.y + u * 10.0f};
  pose.knees[1] = {head.x + u * 0.8f, head.y + u * 10.0f};
  pose.feet[0] = {head.x - u * 0.95f, head.y + u * 14.2f};
  pose.feet[1] = {head.x + u * 1.0f, head.y + u * 14.2f};
  pose.hem = head.y + u * 6.7f;
  // The rail he leans on: in front of him, under his hands.
  pose.held = [&](FigurePainter& p) {
    p.canvas().Paint(Mask(W, H).Fill(Rect(0, rail, Wf, u * 0.45f)),
                     [&](float, float y) { return Mix(Hex(0xE0E4EC), Hex(0x5A5E68), Clamp01((y - rail) / (u * 0.45f))); });
    p.canvas().Paint(Mask(W, H).Fill(Rect(0, rail + u * 0.45f, Wf, u * 0.12f)), Hex(0x1A1C22));
    for (float x : {Wf * 0.12f, Wf * 0.88f})
      p.canvas().Paint(Mask(W, H).Fill(Rect(x - u * 0.15f, rail + u * 0.5f, u * 0.3f, Hf * 0.86f - rail)),
                       [&](float px, float) { return Mix(Hex(0x9A9EA8), Hex(0x3A3E48), Clamp01((px - x + u * 0.15f) / (u * 0.3f))); });
  };
  DrawFullFigure(c, head, size,
                 {.skin = Hex(0xDDB092), .hair = Hex(0x4A3020), .hair_cut = Hair::Swept, .jaw = 1.1f,
                  .uniform = Hex(0xA81C16), .trim = Hex(0xD8B048), .eyes = Hex(0x3A5A78), .rim = Hex(0x6A8AC8), .seed = 31},
                 pose);
  return DownsampledSharp(c, kFigureSuper);
}

Canvas PaintCommanderVorrak(int w, int h) {
  const int W = w * kFigureSuper, H = h * kFigureSuper;
  const float Wf = static_cast<float>(W), Hf = static_cast<float>(H);
  Canvas c(W, H);
  // Smoky red dark, lit from a fire below.
  c.Shade([&](float x, float y) {
    // The background darkens with distance from a point at 35% height, with vertical distance
    // scaled by 0.8. SmoothStep adds fire-coloured light only in the bottom 40%.
    const float smoke = Fbm(x / Wf * 3, y / Hf * 2, 71u, 4);
    const Rgb base = Mix(Hex(0x4A1A0C), Hex(0x0A0404), Length(Vec2{x / Wf - 0.5f, (y / Hf - 0.35f) * 0.8f}) * 1.3f);
    return base * (0.7f + 0.6f * smoke) + Hex(0x401404) * SmoothStep(0.6f, 1.0f, y / Hf);
  });
  const float size = Hf * 0.12f, u = size / 2;
  const Vec2 head{Wf * 0.5f, Hf * 0.1f};
  // The weapon: a long haft held across the body, a curved blade at its head.
  const Vec2 butt{head.x - u * 2.3f, head.y + u * 9.0f}, top{head.x + u * 2.7f, head.y + u * 0.3f};
  // t=0 is the butt and t=1 the top, and values above 1 reach past the top.
  auto on_haft = [&](float t) { return butt + (top - butt) * t; };
  Pose pose;
  // The hands hold the haft at 36% and 60% of its length.
  pose.hands[0] = on_haft(0.36f);
  pose.hands[1] = on_haft(0.6f);
  pose.elbows[0] = {head.x - u * 2.2f, head.y + u * 4.6f};
  pose.elbows[1] = {head.x + u * 2.3f, head.y + u * 4.0f};
  pose.hips[0] = {head.x - u * 0.7f, head.y + u * 6.4f};
  pose.hips[1] = {head.x + u * 0.7f, head.y + u * 6.4f};
  pose.knees[0] = {head.x - u * 1.25f, head.y + u * 10.0f};
  pose.knees[1] = {head.x + u * 1.2f, head.y + u * 10.0f};
  pose.feet[0] = {head.x - u * 1.7f, head.y + u * 14.2f};
  pose.feet[1] = {head.x + u * 1.65f, head.y + u * 14.2f};
  pose.hem = head.y + u * 7.0f;
  pose.trousers = Hex(0x1E1A18);
  pose.boots = Hex(0x141010);
  pose.armour = true;
  pose.held = [&](FigurePainter& p) {
    p.Limb(butt, top, u * 0.13f, u * 0.13f, Hex(0x3A2A1E));
    // Crescent blade at the head, a smaller spike at the butt.
    const Vec2 along = (top - butt) * (1.0f / Length(top - butt));
    // out is along turned a quarter-turn. For this haft, which rises to the right, it points up
    // and to the left.
    const Vec2 out{along.y, -along.x};
    Contour blade;
    // The blade spans 78% to 104% of the haft, slightly past its top. The outer curve bulges out
    // 1.6u and the inner one returns to 86%, leaving a crescent.
    const Vec2 b0 = on_haft(0.78f), b1 = on_haft(1.04f);
    AppendQuadratic(blade, b0, b0 + out * (u * 1.6f) + along * (u * 0.2f), b1 + out * (u * 0.2f), 16);
    AppendQuadratic(blade, b1 + out * (u * 0.2f), b0 + out * (u * 0.7f) + along * (u * 0.9f), on_haft(0.86f), 16);
    // The spike is a triangle 0.24u wide that reaches 1.3u past the butt.
    Contour spike = {butt + out * (u * 0.12f), butt - along * (u * 1.3f), butt - out * (u * 0.12f)};
    Mask steel = p.NewMask();
    // Blade and spike share one mask, so one shader pass paints both.
    steel.Fill(std::vector<Contour>{blade, spike});
    p.Paint(steel, Steel(b0 + out * (u * 1.2f), b0, Hex(0xF2F4F8), Hex(0x5A5E68)));
    // The white edge is clipped to the steel so it stays inside the metal.
    p.Detail(p.NewMask().Stroke(blade, u * 0.05f, true).Intersect(steel), Hex(0xFFFFFF), 0.5f);
  };
  DrawFullFigure(c, head, size,
                 {.skin = Hex(0xA87A5A), .hair = Hex(0x2E2014), .hair_cut = Hair::Long, .beard = 0.8f, .ridged_brow = true,
                  .head_width = 1.1f, .jaw = 1.25f, .uniform = Hex(0x2C2826), .trim = Hex(0x9A7A50), .eyes = Hex(0x8A4A10),
                  .light = 0.9f, .rim = Hex(0xE07838), .neckline = Neckline::Robe, .seed = 32},
                 pose);
  return DownsampledSharp(c, kFigureSuper);
}

Canvas PaintCommanderSelvani(int w, int h) {
  const int W = w * kFigureSuper, H = h * kFigureSuper;
  const float Wf = static_cast<float>(W), Hf = static_cast<float>(H);
  Canvas c(W, H);
  c.Shade([&](float x, float y) {
    const float haze = Fbm(x / Wf * 2, y / Hf * 2, 81u, 3);
    return Mix(Hex(0x28143A), Hex(0x06020A), y / Hf) * (0.8f + 0.4f * haze);
  });
  const float size = Hf * 0.11f, u = size / 2;
  // The head is lower here (0.31 H) to leave room for the throne back and emblem above it.
  const Vec2 head{Wf * 0.5f, Hf * 0.31f};
  // The emblem above the throne.
  const Vec2 mark{Wf * 0.5f, Hf * 0.115f};
  AddGlow(c, mark, Wf * 0.12f, Hex(0x8A40C0) * 0.55f, 0.5f);
  Mask emblem(W, H);
  emblem.Fill(EmblemShape(mark, Wf * 0.14f));
  c.Paint(emblem, Steel(mark - Vec2{0, Wf * 0.15f}, mark + Vec2{0, Wf * 0.15f}, Hex(0xFFF0A0), Hex(0x9A7020)));
  // The throne: a high carved back with gilded edges, arms and a stepped base.
  const Contour back = {{head.x - u * 3.3f, head.y + u * 9.0f}, {head.x - u * 3.0f, head.y - u * 2.6f}, {head.x, head.y - u * 3.6f},
                        {head.x + u * 3.0f, head.y - u * 2.6f}, {head.x + u * 3.3f, head.y + u * 9.0f}};
  Mask throne(W, H);
  throne.Fill(back);
  c.Paint(throne, [&](float x, float y) {
    // The throne gets lighter to the left and slightly darker toward its foot, with noise
    // stretched vertically as grain.
    const float k = Clamp01(0.75f - (x - head.x) / (u * 6.0f) - 0.15f * (y - head.y) / (u * 9.0f));
    return Tone(Hex(0x4A2E2A), k) * (0.9f + 0.2f * Fbm(x / u, y / u * 3, 83u, 3));
  });
  Mask gilt(W, H);
  gilt.Stroke(back, u * 0.2f, true);
  c.Paint(gilt, Steel(head - Vec2{u * 3, u * 3}, head + Vec2{u * 3, u * 9}, Hex(0xF0D070), Hex(0x5A4010)));
  // The seat is 6u below the head. The knees are only 1.3u lower and forward of the hips, and the
  // feet rest on the step, so the figure sits.
  const float seat = head.y + u * 6.0f;
  for (int step = 0; step < 2; ++step) {
    // Step 0 is at 10.9u with half-width 3.8u. Step 1 is 0.6u lower and 0.8u wider on each side.
    const float y = head.y + u * (10.9f + 0.6f * static_cast<float>(step)), half = u * (3.8f + 0.8f * static_cast<float>(step));
    c.Paint(Mask(W, H).Fill(Rect(head.x - half, y, 2 * half, u * 0.6f)),
            [&](float, float py) { return Mix(Hex(0x5A3E30), Hex(0x1E120E), Clamp01((py - y) / (u * 0.6f))); });
  }
  Pose pose;
  pose.elbows[0] = {head.x - u * 2.25f, head.y + u * 4.1f};
  pose.elbows[1] = {head.x + u * 2.25f, head.y + u * 4.1f};
  pose.hands[0] = {head.x - u * 2.7f, seat - u * 0.6f};
  pose.hands[1] = {head.x + u * 2.7f, seat - u * 0.6f};
  pose.hips[0] = {head.x - u * 0.7f, seat};
  pose.hips[1] = {head.x + u * 0.7f, seat};
  pose.knees[0] = {head.x - u * 0.95f, seat + u * 1.3f};
  pose.knees[1] = {head.x + u * 0.95f, seat + u * 1.3f};
  pose.feet[0] = {head.x - u * 1.0f, head.y + u * 10.8f};
  pose.feet[1] = {head.x + u * 1.0f, head.y + u * 10.8f};
  pose.hem = seat + u * 0.3f;
  pose.trousers = Hex(0x4A3048);
  pose.cloak = Hex(0x6A0E18);
  // The throne's arms, under the hands.
  pose.held = [&](FigurePainter& p) {
    for (float side : {-1.0f, 1.0f}) {
      // Each arm runs from 3.4u out to 2.2u from the centre, just below and across the hands at
      // 2.7u.
      const Vec2 a{head.x + side * u * 3.4f, seat - u * 0.5f}, b{head.x + side * u * 2.2f, seat - u * 0.3f};
      p.canvas().Paint(Mask(W, H).Fill(LimbOutline(a, b, u * 0.32f, u * 0.3f)),
                       [&](float x, float y) { return Tone(Hex(0x6A4A30), CylinderLight({x, y}, a, b, u * 0.32f)); });
    }
  };
  DrawFullFigure(c, head, size,
                 {.skin = Hex(0xC8B0D0), .hair = Hex(0x1A1018), .hair_cut = Hair::Slick, .head_width = 0.9f, .jaw = 0.85f,
                  .uniform = Hex(0x2A1A2E), .trim = Hex(0xC8A040), .eyes = Hex(0x8A30C0), .rim = Hex(0xA060E0),
                  .neckline = Neckline::Standing, .seed = 33},
                 pose);
  return DownsampledSharp(c, kFigureSuper);
}

Canvas PaintPlayerEmblem(int w, int h) {
  const int W = w * kCommanderSuper, H = h * kCommanderSuper;
  Canvas c(W, H);
  const Vec2 centre{W / 2.0f, H / 2.0f};
  // The disc radius is 47% of the smaller side.
  const float r = std::min(W, H) * 0.47f;
  Canvas stars(W, H);
  AddStarfield(stars, 611u, {1.0f, 1.0f, 0.03f});
  Mask disc(W, H);
  disc.Fill(Circle(centre, r, 128));
  c.Paint(disc, [&](float x, float y) {
    const Rgb sky = Mix(Hex(0x101A3A), Hex(0x02040A), Length(Vec2{x, y} - centre) / r);
    // The starfield canvas is added as light at the same pixel, and casting the pixel centre to
    // int gives that pixel's index.
    return sky + stars.at(static_cast<int>(x), static_cast<int>(y));
  });
  // Metal rim and the emblem in polished metal.
  c.Paint(Mask(W, H).Stroke(Circle(centre, r - 3, 128), 6, true), [&](float, float y) {
    return Mix(Hex(0xF0F2F6), Hex(0x4A4E58), Clamp01((y - (centre.y - r)) / (2 * r)));
  });
  Mask mark(W, H);
  mark.Fill(EmblemShape(centre, r * 0.82f));
  Mask shadow = mark;
  // A blurred copy of the emblem is painted 70% black before the emblem itself, which leaves a
  // dark halo round it.
  shadow.Blur(3);
  c.Paint(shadow, Rgb{}, 0.7f);
  c.Paint(mark, [&](float x, float y) {
    // t runs along the diagonal and is 0.5 at the centre. cos(9t) adds bright and dark bands
    // across the metal.
    const float t = Clamp01(((x - centre.x) + (y - centre.y)) / (2 * r) + 0.5f);
    const float band = 0.5f + 0.5f * std::cos(t * 9.0f);
    return Mix(Hex(0xFAFCFF), Hex(0x5A6070), t) * (0.8f + 0.25f * band);
  });
  // This uses a plain box average, not the DownsampledSharp used for the figures.
  return c.Downsampled(kCommanderSuper);
}

}  // namespace artgen
