// The officers' portraits and the Vorrak commander's face.
#include <cmath>

#include "bust.h"
#include "emblem.h"
#include "mask.h"
#include "painters.h"

namespace artgen {
namespace {

constexpr int kSuper = 4;  // painted larger, then reduced for clean small portraits

enum class Backdrop { Plain, Emblem, Stripes };

Canvas Portrait(int w, int h, Rgb top, Rgb bottom, Backdrop backdrop, const BustStyle& style) {
  const int W = w * kSuper, H = h * kSuper;
  Canvas c(W, H);
  c.Shade([&](float x, float y) {
    const float vignette = 1.0f - 0.35f * Length(Vec2{x / W - 0.5f, y / H - 0.45f});
    return Mix(top, bottom, y / static_cast<float>(H)) * vignette;
  });
  const Vec2 head{W * 0.5f, H * 0.42f};
  if (backdrop == Backdrop::Emblem) {
    const float r = W * 0.46f;
    c.Paint(Mask(W, H).Stroke(Circle(head - Vec2{0, H * 0.05f}, r), W * 0.05f, true), Hex(0x8FA8C8), 0.8f);
    c.Paint(Mask(W, H).Fill(EmblemShape(head - Vec2{0, H * 0.05f}, r * 0.92f)), Hex(0x6C84A8), 0.5f);
  } else if (backdrop == Backdrop::Stripes) {
    c.Shade([&](float x, float y) {
      const float stripe = 0.5f + 0.5f * std::sin((x + y * 0.3f) / W * 2 * kPi * 5);
      return Mix(Hex(0x2A0A40), Hex(0x8A3AC8), SmoothStep(0.4f, 0.6f, stripe)) * (0.9f - 0.3f * y / H);
    });
  }
  DrawBust(c, head, H * 0.5f, style);
  return c.Downsampled(kSuper);
}

const Rgb kRed = Hex(0xA81C16), kGold = Hex(0xD8B048);
const Rgb kGreyHair = Hex(0xB4B0AC), kDarkHair = Hex(0x2A1C14), kBlackHair = Hex(0x141012);

}  // namespace

Canvas PaintPortraitAdmiral(int w, int h) {
  return Portrait(w, h, Hex(0x2A3A58), Hex(0x0C1426), Backdrop::Emblem,
                  {.skin = Hex(0xD8B098), .hair = kGreyHair, .hair_cut = Hair::Receding, .head_width = 1.05f,
                   .uniform = Hex(0x6A6E76), .trim = Hex(0xC8CCD4)});
}

Canvas PaintPortraitTactical(int w, int h) {
  return Portrait(w, h, Hex(0x3A2A2A), Hex(0x120A0A), Backdrop::Plain,
                  {.skin = Hex(0xC89A80), .hair = kGreyHair * 0.9f, .hair_cut = Hair::Short, .head_width = 1.08f,
                   .uniform = kRed, .trim = kGold, .eyes = Hex(0x3A4A5A)});
}

Canvas PaintPortraitComms(int w, int h) {
  return Portrait(w, h, Hex(0x2A2440), Hex(0x0C0A18), Backdrop::Plain,
                  {.skin = Hex(0xE2B9A0), .hair = kDarkHair, .hair_cut = Hair::Bob, .feminine = true, .head_width = 0.92f,
                   .uniform = kRed, .trim = kGold, .eyes = Hex(0x4A3020)});
}

Canvas PaintPortraitBearded(int w, int h) {
  return Portrait(w, h, Hex(0x30343A), Hex(0x101214), Backdrop::Plain,
                  {.skin = Hex(0xC8967A), .hair = Hex(0x4A3020), .hair_cut = Hair::Short, .beard = true, .head_width = 1.05f,
                   .uniform = Hex(0x24262C), .trim = Hex(0x50545C)});
}

Canvas PaintPortraitYoungOfficer(int w, int h) {
  return Portrait(w, h, Hex(0x1E3040), Hex(0x0A1018), Backdrop::Plain,
                  {.skin = Hex(0xEBC2A6), .hair = Hex(0x7A4E2A), .hair_cut = Hair::Short, .head_width = 0.94f,
                   .uniform = kRed, .trim = kGold, .eyes = Hex(0x3A6A8A)});
}

Canvas PaintPortraitScience(int w, int h) {
  return Portrait(w, h, Hex(0x163838), Hex(0x061414), Backdrop::Plain,
                  {.skin = Hex(0xB88468), .hair = kBlackHair, .hair_cut = Hair::Short, .beard = true, .head_width = 1.0f,
                   .uniform = Hex(0x1E5A8A), .trim = Hex(0xB8C8D8), .eyes = Hex(0x2A1A10)});
}

Canvas PaintPortraitRedUniform(int w, int h) {
  return Portrait(w, h, Hex(0x402A20), Hex(0x140C08), Backdrop::Plain,
                  {.skin = Hex(0xD0A088), .hair = kBlackHair, .hair_cut = Hair::Pixie, .head_width = 0.98f, .uniform = kRed,
                   .trim = kGold, .eyes = Hex(0x2A2018)});
}

Canvas PaintPortraitFairWoman(int w, int h) {
  return Portrait(w, h, Hex(0x24344A), Hex(0x0A0E18), Backdrop::Plain,
                  {.skin = Hex(0xF0CCB4), .hair = Hex(0xE8CC88), .hair_cut = Hair::Pixie, .feminine = true, .head_width = 0.9f,
                   .uniform = kRed, .trim = kGold, .eyes = Hex(0x4A7AA0)});
}

Canvas PaintPortraitGreyAlien(int w, int h) {
  return Portrait(w, h, Hex(0x3A1A50), Hex(0x100618), Backdrop::Stripes,
                  {.skin = Hex(0x9AA0A4), .hair = Hex(0x9AA0A4), .hair_cut = Hair::Bald, .head_width = 1.15f,
                   .uniform = Hex(0x3A3448), .trim = Hex(0x8A80A0), .eyes = Hex(0x080808)});
}

Canvas PaintPortraitVorrakCommander(int w, int h) {
  return Portrait(w, h, Hex(0x3A2A1E), Hex(0x0A0604), Backdrop::Plain,
                  {.skin = Hex(0xA87A5A), .hair = Hex(0x4A3424), .hair_cut = Hair::Long, .beard = true, .ridged_brow = true,
                   .head_width = 1.1f, .uniform = Hex(0x2A2420), .trim = Hex(0x6A5A40), .eyes = Hex(0x6A3A10),
                   .light = 0.75f});
}

}  // namespace artgen
