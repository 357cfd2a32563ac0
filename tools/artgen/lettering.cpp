/*
 * Loads a font file into memory and turns text into outline contours with stb_truetype. Outline
 * walks each character's shape commands, flattening curves into points, and moves a pen by the
 * advance width plus pair kerning. Advance repeats the same pen arithmetic without the shapes, so
 * measured widths match drawn ones. LetteringFont hands out one shared instance, built on first
 * use.
 */
#include "lettering.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace artgen {

namespace {
constexpr const char* kLetteringFontPath = "/usr/share/fonts/opentype/jura/Jura-Bold.otf";
}

// data is kept alongside info because stb_truetype's font info points into the loaded bytes rather
// than copying them.
struct Font::Impl {
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
};

Font::Font(const std::string& path) : impl_(std::make_unique<Impl>()) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read font " + path);
  impl_->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // Uses the first face in the file.
  if (!stbtt_InitFont(&impl_->info, impl_->data.data(), stbtt_GetFontOffsetForIndex(impl_->data.data(), 0)))
    throw std::runtime_error("cannot parse font " + path);
}

Font::~Font() = default;

std::vector<Contour> Font::Outline(std::string_view text, float em, Vec2 origin) const {
  const float scale = stbtt_ScaleForMappingEmToPixels(&impl_->info, em);
  std::vector<Contour> out;
  float pen = origin.x;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Each byte is taken as its own code point, so only single-byte characters map as intended.
    const int cp = static_cast<unsigned char>(text[i]);
    stbtt_vertex* verts = nullptr;
    const int n = stbtt_GetCodepointShape(&impl_->info, cp, &verts);
    // Font units grow upwards while canvas rows grow downwards, hence the subtraction for y.
    auto pt = [&](float x, float y) { return Vec2{pen + x * scale, origin.y - y * scale}; };
    Vec2 last{};
    for (int k = 0; k < n; ++k) {
      const stbtt_vertex& v = verts[k];
      const Vec2 p = pt(v.x, v.y);
      switch (v.type) {
        // Each move command begins a new contour. Lines and curves extend the latest contour, with
        // curves starting from last, the previous end point.
        case STBTT_vmove:
          out.push_back({p});
          break;
        case STBTT_vline:
          out.back().push_back(p);
          break;
        case STBTT_vcurve:
          AppendQuadratic(out.back(), last, pt(v.cx, v.cy), p, 8);
          break;
        case STBTT_vcubic:
          AppendCubic(out.back(), last, pt(v.cx, v.cy), pt(v.cx1, v.cy1), p, 10);
          break;
        default:
          break;
      }
      last = p;
    }
    stbtt_FreeShape(&impl_->info, verts);
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&impl_->info, cp, &advance, &bearing);
    pen += static_cast<float>(advance) * scale;
    // Kerning is added only between a character and the one that follows it.
    if (i + 1 < text.size())
      pen += static_cast<float>(stbtt_GetCodepointKernAdvance(&impl_->info, cp, static_cast<unsigned char>(text[i + 1]))) * scale;
  }
  return out;
}

float Font::Advance(std::string_view text, float em) const {
  const float scale = stbtt_ScaleForMappingEmToPixels(&impl_->info, em);
  float pen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&impl_->info, static_cast<unsigned char>(text[i]), &advance, &bearing);
    pen += static_cast<float>(advance) * scale;
    if (i + 1 < text.size())
      pen += static_cast<float>(stbtt_GetCodepointKernAdvance(&impl_->info, static_cast<unsigned char>(text[i]),
                                                              static_cast<unsigned char>(text[i + 1]))) * scale;
  }
  return pen;
}

float Font::CapHeight(float em) const {
  int x0, y0, x1, y1;
  stbtt_GetCodepointBox(&impl_->info, 'H', &x0, &y0, &x1, &y1);
  // Uses the top of the 'H' bounding box, which is in font units growing upwards.
  return static_cast<float>(y1) * stbtt_ScaleForMappingEmToPixels(&impl_->info, em);
}

const Font& LetteringFont() {
  // The font is built on the first call. If the constructor throws, the next call tries again.
  static const Font font(kLetteringFontPath);
  return font;
}

}  // namespace artgen
