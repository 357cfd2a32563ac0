// The officers' portraits and the Vorrak commander's face.
#include <cmath>

#include "bust.h"
#include "emblem.h"
#include "mask.h"
#include "noise.h"
#include "painters.h"
#include "resample.h"

namespace artgen {
namespace {

// Each portrait is painted at four times the requested width and height and reduced at the end, so
// 96 by 128 is painted at 384 by 512.
constexpr int kPortraitSuper = 4;  // painted larger, then reduced for clean small portraits

// Plain is a gradient only, Emblem adds the ring badge behind the head, and Stripes replaces the
// gradient with slanted bands.
enum class Backdrop { Plain, Emblem, Stripes };

// A dark gradient with a soft pool of light behind the head, so the figure stands clear.
void PaintBackground(Canvas& c, Rgb top, Rgb bottom, Vec2 head, std::uint32_t seed) {
  const float W = static_cast<float>(c.width()), H = static_cast<float>(c.height());
  c.Shade([&](float x, float y) {
    const Vec2 d{(x - head.x) / W, (y - head.y) / H};
    // The light pool is a Gaussian of the offset from the head in picture fractions: at the head
    // brightness is scaled by 1.35, half a width away by about 0.92, and far off it tends to 0.75.
    const float pool = std::exp(-Dot(d, d) * 5.0f);
    // Mottle varies brightness between 0.92 and 1.08.
    const float mottle = 0.92f + 0.16f * Fbm(x / W * 3, y / H * 3, seed, 3);
    return Mix(top, bottom, y / H) * (mottle * (0.75f + 0.6f * pool));
  });
}

void PaintEmblemBackdrop(Canvas& c, Vec2 centre) {
  const int W = c.width(), H = c.height();
  // The ring's radius is 0.47 of the width, so the badge nearly spans the picture.
  const float r = static_cast<float>(W) * 0.47f;
  Mask ring(W, H);
  ring.Stroke(Circle(centre, r, 96), static_cast<float>(W) * 0.045f, true);
  Mask inner(W, H);
  inner.Stroke(Circle(centre, r * 0.88f, 96), static_cast<float>(W) * 0.012f, true);
  Mask mark(W, H);
  mark.Fill(EmblemShape(centre, r * 0.86f));
  // Slightly out of focus behind the sitter.
  for (Mask* m : {&ring, &inner, &mark}) m->Blur(2);
  auto metal = [&](Rgb base) {
    return [=](float x, float y) {
      // t is 0.5 at the centre and grows toward the lower right along (0.6, 1), clamped to [0, 1];
      // colour runs from 1.4 times the base down to 0.45 times.
      const float t = Clamp01(((x - centre.x) * 0.6f + (y - centre.y)) / (2 * r) + 0.5f);
      return Mix(base * 1.4f, base * 0.45f, t);
    };
  };
  c.Paint(mark, metal(Hex(0x5A7298)), 0.55f);
  c.Paint(inner, metal(Hex(0x7A92B8)), 0.6f);
  c.Paint(ring, metal(Hex(0x8FA8C8)), 0.85f);
}

void PaintStripes(Canvas& c) {
  const float W = static_cast<float>(c.width()), H = static_cast<float>(c.height());
  c.Shade([&](float x, float y) {
    // Five bands per picture width, slanted by the y term.
    const float phase = (x + y * 0.45f) / W * 5.0f;
    // The folded fraction runs from 0 mid-band to 1 at the band edges; above 0.5 the lighter
    // colour shows in full, below 0.35 the darker.
    const float stripe = SmoothStep(0.35f, 0.5f, std::fabs(phase - std::floor(phase) - 0.5f) * 2.0f);
    // Brightest in the middle column and dimmer downward: 1.05 at the top centre, 0.75 at the
    // bottom centre.
    const float glow = 0.55f + 0.5f * std::exp(-std::pow((x / W - 0.5f) * 2.2f, 2.0f)) - 0.3f * y / H;
    return Mix(Hex(0x24083A), Hex(0x9A46D8), stripe) * glow;
  });
}

Canvas Portrait(int w, int h, Rgb top, Rgb bottom, Backdrop backdrop, const BustStyle& style) {
  const int W = w * kPortraitSuper, H = h * kPortraitSuper;
  Canvas c(W, H);
  // The head sits at the horizontal middle, 40% of the way down; the emblem is centred 4% of the
  // height above it.
  const Vec2 head{W * 0.5f, H * 0.4f};
  if (backdrop == Backdrop::Stripes)
    PaintStripes(c);
  else
    PaintBackground(c, top, bottom, head, style.seed + 100u);
  if (backdrop == Backdrop::Emblem) PaintEmblemBackdrop(c, head - Vec2{0, H * 0.04f});
  // The bust is scaled from 0.54 of the supersampled height.
  DrawBust(c, head, H * 0.54f, style);
  // Reduces by the same factor used to enlarge.
  return DownsampledSharp(c, kPortraitSuper);
}

// Uniform, trim and hair colours shared by several portraits.
const Rgb kRed = Hex(0xA81C16), kGold = Hex(0xD8B048);
const Rgb kGreyHair = Hex(0xB8B4B0), kDarkHair = Hex(0x2A1C14), kBlackHair = Hex(0x141012);

}  // namespace

Canvas PaintPortraitAdmiral(int w, int h) {
  // Fields not named in a style keep BustStyle's defaults; the admiral is the only portrait with
  // the emblem backdrop.
  return Portrait(w, h, Hex(0x2A3A58), Hex(0x0C1426), Backdrop::Emblem,
                  {.skin = Hex(0xD8AE94), .hair = kGreyHair, .hair_cut = Hair::Receding, .head_width = 1.05f, .jaw = 1.1f,
                   .age = 1.0f, .uniform = Hex(0x6A6E76), .trim = Hex(0xC8CCD4), .eyes = Hex(0x3A5068),
                   .neckline = Neckline::Standing, .pips = 3, .shoulder_boards = true, .seed = 12});
}

Canvas PaintPortraitTactical(int w, int h) {
  return Portrait(w, h, Hex(0x3A2A2A), Hex(0x120A0A), Backdrop::Plain,
                  {.skin = Hex(0xC89A80), .hair = kGreyHair * 0.85f, .hair_cut = Hair::Short, .head_width = 1.08f, .jaw = 1.2f,
                   .age = 0.6f, .uniform = kRed, .trim = kGold, .eyes = Hex(0x3A4A5A), .seed = 13});
}

Canvas PaintPortraitComms(int w, int h) {
  return Portrait(w, h, Hex(0x2A2440), Hex(0x0C0A18), Backdrop::Plain,
                  {.skin = Hex(0xE2B9A0), .hair = kDarkHair, .hair_cut = Hair::Bob, .feminine = true, .head_width = 0.92f,
                   .uniform = kRed, .trim = kGold, .eyes = Hex(0x4A3020), .rim = Hex(0x8070B0), .seed = 14});
}

Canvas PaintPortraitBearded(int w, int h) {
  return Portrait(w, h, Hex(0x30343A), Hex(0x101214), Backdrop::Plain,
                  {.skin = Hex(0xC8967A), .hair = Hex(0x5A3A22), .hair_cut = Hair::Short, .beard = 1.0f, .head_width = 1.05f,
                   .jaw = 1.1f, .uniform = Hex(0x26282E), .trim = Hex(0x50545C), .eyes = Hex(0x4A3A22),
                   .neckline = Neckline::Jacket, .seed = 15});
}

Canvas PaintPortraitYoungOfficer(int w, int h) {
  return Portrait(w, h, Hex(0x1E3040), Hex(0x0A1018), Backdrop::Plain,
                  {.skin = Hex(0xEBC2A6), .hair = Hex(0x8A5A30), .hair_cut = Hair::Swept, .head_width = 0.94f, .jaw = 0.9f,
                   .uniform = kRed, .trim = kGold, .eyes = Hex(0x3A6A8A), .seed = 16});
}

Canvas PaintPortraitScience(int w, int h) {
  return Portrait(w, h, Hex(0x163838), Hex(0x061414), Backdrop::Plain,
                  {.skin = Hex(0xB07A5C), .hair = kBlackHair, .hair_cut = Hair::Cropped, .beard = 0.5f, .head_width = 1.0f,
                   .jaw = 1.05f, .age = 0.3f, .uniform = Hex(0x1E5A8A), .trim = Hex(0xB8C8D8), .eyes = Hex(0x2A1A10),
                   .rim = Hex(0x60A0A0), .seed = 17});
}

Canvas PaintPortraitRedUniform(int w, int h) {
  return Portrait(w, h, Hex(0x402A20), Hex(0x140C08), Backdrop::Plain,
                  {.skin = Hex(0xD4A488), .hair = kBlackHair, .hair_cut = Hair::Slick, .head_width = 0.96f, .jaw = 1.0f,
                   .uniform = kRed, .trim = kGold, .eyes = Hex(0x2A2018), .rim = Hex(0xB08060), .seed = 18});
}

Canvas PaintPortraitFairWoman(int w, int h) {
  return Portrait(w, h, Hex(0x24344A), Hex(0x0A0E18), Backdrop::Plain,
                  {.skin = Hex(0xF0CCB4), .hair = Hex(0xE8CC88), .hair_cut = Hair::Pixie, .feminine = true, .head_width = 0.9f,
                   .jaw = 0.9f, .uniform = kRed, .trim = kGold, .eyes = Hex(0x4A7AA0), .seed = 19});
}

Canvas PaintPortraitGreyAlien(int w, int h) {
  // The only portrait on the striped backdrop; skin and hair share one colour.
  return Portrait(w, h, Hex(0x3A1A50), Hex(0x100618), Backdrop::Stripes,
                  {.skin = Hex(0x9AA0A4), .hair = Hex(0x9AA0A4), .hair_cut = Hair::Bald, .alien = true, .head_width = 1.05f,
                   .jaw = 0.7f, .uniform = Hex(0x3A3448), .trim = Hex(0x8A80A0), .eyes = Hex(0x080808),
                   .rim = Hex(0xC080F0), .neckline = Neckline::Robe, .seed = 20});
}

Canvas PaintPortraitVorrakCommander(int w, int h) {
  return Portrait(w, h, Hex(0x3A2A1E), Hex(0x0A0604), Backdrop::Plain,
                  {.skin = Hex(0xA87A5A), .hair = Hex(0x34241A), .hair_cut = Hair::Long, .beard = 0.75f, .ridged_brow = true,
                   .head_width = 1.1f, .jaw = 1.2f, .uniform = Hex(0x2A2420), .trim = Hex(0x6A5A40), .eyes = Hex(0x8A4A10),
                   .light = 0.8f, .rim = Hex(0xD07030), .neckline = Neckline::Robe, .seed = 21});
}

}  // namespace artgen
