// The three title banners: an emblem disc at the left and lettering on a bar that fades to black.
#include <string_view>

#include "emblem.h"
#include "lettering.h"
#include "mask.h"
#include "painters.h"

namespace artgen {
namespace {

struct BannerStyle {
  Rgb light;  // highlight of the bar and emblem
  Rgb base;   // body colour
  Rgb dark;   // shadow and rim
};

Canvas Banner(int w, int h, const BannerStyle& s, std::string_view words) {
  Canvas c(w, h);
  const float cy = h / 2.0f, r = h / 2.0f - 2.0f, ex = r + 2.0f;
  // The bar: glossy band behind the lettering, bright near the emblem and fading to the right.
  const float top = h * 0.2f, bottom = h * 0.8f;
  Mask bar(w, h);
  bar.Fill(RoundedRect(ex, top, static_cast<float>(w) - ex - 2.0f, bottom - top, (bottom - top) / 2));
  c.Paint(bar, [&](float x, float y) {
    const float fade = std::pow(Clamp01(1.0f - (x - ex) / (static_cast<float>(w) - ex)), 1.3f);
    const float v = (y - top) / (bottom - top);
    const Rgb body = v < 0.45f ? Mix(s.light, s.base, v / 0.45f) : Mix(s.base, s.dark, (v - 0.45f) / 0.55f);
    return body * fade;
  });
  // The emblem disc with a metal rim.
  Mask disc(w, h);
  disc.Fill(Circle({ex, cy}, r));
  c.Paint(disc, [&](float x, float y) {
    const float d = Length(Vec2{x, y} - Vec2{ex - r * 0.35f, cy - r * 0.4f}) / (r * 1.6f);
    return Mix(s.light, s.dark, Clamp01(d)) * 0.9f;
  });
  Mask rim(w, h);
  rim.Stroke(Circle({ex, cy}, r - 1.5f), 3.0f, true);
  c.Paint(rim, [&](float, float y) { return Mix(Hex(0xF2F4F8), s.dark, Clamp01((y - (cy - r)) / (2 * r))); });
  Mask mark(w, h);
  mark.Fill(EmblemShape({ex, cy + r * 0.04f}, r * 0.72f));
  Mask shadow = mark;
  shadow.Blur(1);
  c.Paint(shadow, Rgb{}, 0.6f);
  c.Paint(mark, [&](float, float y) { return Mix(Hex(0xFFFFFF), Hex(0xC9D3E3), Clamp01((y - (cy - r)) / (2 * r))); });
  // The lettering, white with a soft dark outline.
  const Font& font = LetteringFont();
  const float em = h * 0.56f;
  const float tx = ex + r + h * 0.35f, baseline = cy + font.CapHeight(em) / 2;
  Mask letters(w, h);
  letters.Fill(font.Outline(words, em, {tx, baseline}));
  Mask outline = letters;
  outline.Blur(1, 2);
  c.Paint(outline, s.dark * 0.4f, 1.0f);
  c.Paint(letters, Hex(0xFFFFFF));
  return c;
}

}  // namespace

Canvas PaintBannerSinglePlayer(int w, int h) {
  return Banner(w, h, {Hex(0x7CC4FF), Hex(0x1F63D6), Hex(0x071E5C)}, "Single Player");
}

Canvas PaintBannerMultiplayer(int w, int h) {
  return Banner(w, h, {Hex(0xFFD08A), Hex(0xE0740F), Hex(0x5C2203)}, "Multiplayer");
}

Canvas PaintBannerExit(int w, int h) {
  return Banner(w, h, {Hex(0xFF9A8A), Hex(0xCF1E17), Hex(0x520605)}, "Exit Zerathon");
}

}  // namespace artgen
