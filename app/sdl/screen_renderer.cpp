#include "app/sdl/screen_renderer.h"

#include <algorithm>
#include <cstdlib>

#include "app/sdl/focus_ring.h"
#include "assets/picture_catalog.h"
#include "framework/scaled_lines.h"
#include "framework/stacking.h"

namespace zerathon::sdl {
namespace {

// Corner radius of the rounded frames, in pixels.
constexpr int kCornerRadius = 12;


SDL_Rect ToSdl(const Rect& r) { return SDL_Rect{r.left, r.top, r.width, r.height}; }

Rect Offset(const Rect& r, Point origin) { return Rect{r.left + origin.x, r.top + origin.y, r.width, r.height}; }

}  // namespace

ScreenRenderer::~ScreenRenderer() {
  for (auto& [element, cache] : text_) {
    for (TextImage& line : cache.lines) SDL_FreeSurface(line.surface);
  }
}

void ScreenRenderer::SetProjection(const DisplayProjection& projection) {
  if (projection == projection_) return;
  const bool same_scale = projection.Fitted().width == projection_.Fitted().width &&
                          projection.Fitted().height == projection_.Fitted().height;
  const double old_scale = projection_.Scale();
  projection_ = projection;
  if (same_scale) return;  // only moved: everything drawn so far still fits
  // Text, faces and pictures of the old scale are never drawn again: free them now
  // rather than keep every size a resized window passed through.
  for (auto& [element, cache] : text_) {
    for (TextImage& line : cache.lines) SDL_FreeSurface(line.surface);
  }
  text_.clear();
  for (const FontStyle& font : scaled_fonts_) fonts_.Close(font, old_scale);
  scaled_fonts_.clear();
  pictures_.DropScaled();
}

void ScreenRenderer::FillDevice(const Rect& r, Color c) {
  const SDL_Rect rect = ToSdl(r);
  SDL_FillRect(target_, &rect, SDL_MapRGB(target_->format, RedOf(c), GreenOf(c), BlueOf(c)));
}

void ScreenRenderer::Fill(const Rect& r, Color c) { FillDevice(projection_.ToDevice(r), c); }

void ScreenRenderer::Plot(int x, int y, Color c) { Fill(Rect{x, y, 1, 1}, c); }

void ScreenRenderer::Blit(SDL_Surface* image, int x, int y) {
  SDL_Rect dest{projection_.DeviceX(x), projection_.DeviceY(y), image->w, image->h};
  SDL_BlitSurface(image, nullptr, target_, &dest);
}

ScreenRenderer::TextImage ScreenRenderer::TextLineImage(SDL_Surface* surface, SDL_Point at) {
  // Text is mostly transparent: run-length encoding skips the empty runs and copies the
  // solid ones, which keeps large scaled text cheap to draw again; SDL encodes it on
  // the first blit.
  SDL_SetSurfaceRLE(surface, 1);
  return TextImage{surface, at};
}

void ScreenRenderer::BlitText(const TextImage& line, int x, int y) {
  SDL_Rect dest{projection_.DeviceX(x) + line.at.x, projection_.DeviceY(y) + line.at.y, line.surface->w,
                line.surface->h};
  SDL_BlitSurface(line.surface, nullptr, target_, &dest);
}

void ScreenRenderer::ClipTo(const Screen& screen, const Rect& box) {
  const Rect display = Intersection(region_, Intersection(screen.Bounds(), Offset(box, screen.origin)));
  const SDL_Rect clip = ToSdl(projection_.ToDevice(display));
  SDL_SetClipRect(target_, &clip);
}

void ScreenRenderer::Prepare(const ScreenLayout& layout) {
  for (const ElementDef& e : layout.elements) {
    if (!e.picture.empty()) {
      if (const Picture* picture = assets::FindPicture(e.picture)) pictures_.Decode(*picture);
    }
    if (e.kind == ElementKind::Label || e.kind == ElementKind::TextBox) fonts_.Open(e.font);
  }
}

void ScreenRenderer::Draw(const ScreenManager& screens, bool caret_visible, SDL_Surface* target, const Rect& region,
                          const DisplayProjection& projection) {
  SetProjection(projection);
  target_ = target;
  region_ = Intersection(region, kDisplay);
  const SDL_Rect clip = ToSdl(projection_.ToDevice(region_));
  SDL_SetClipRect(target_, &clip);
  // Bare display shows black; where a screen covers the region, it paints its own.
  const std::vector<const Screen*> visible = screens.VisibleScreens();
  const bool covered = std::any_of(visible.begin(), visible.end(),
                                   [&](const Screen* s) { return Intersection(s->Bounds(), region_) == region_; });
  if (!covered) Fill(region_, colors::kBlack);
  const Element* caret_entry = nullptr;
  if (caret_visible) {
    if (const auto focused = screens.FocusedTextEntry()) {
      caret_entry = screens.FindScreen(focused->screen)->Find(focused->element);
    }
  }
  for (const Screen* screen : visible) {
    const Rect overlap = Intersection(screen->Bounds(), region_);
    if (overlap.width > 0 && overlap.height > 0) DrawScreen(*screen, caret_entry);
  }
  if (const auto ring = screens.FocusRingToDraw()) DrawFocusRing(target_, projection_, *ring, region_);
  SDL_SetClipRect(target_, nullptr);
  target_ = nullptr;
}

void ScreenRenderer::DrawScreen(const Screen& screen, const Element* caret_entry) {
  ClipTo(screen, Rect{0, 0, screen.layout->width, screen.layout->height});
  Fill(screen.Bounds(), colors::kBlack);
  for (int layer = 0; layer < kStackingLayers; ++layer) {
    for (const Element& e : screen.elements) {
      if (StackingLayer(*e.def) != layer) continue;
      switch (e.def->kind) {
        case ElementKind::Label:
          DrawLabel(screen, e);
          break;
        case ElementKind::PictureBox:
          DrawPicture(screen, e);
          break;
        case ElementKind::TextBox:
          DrawTextEntry(screen, e, &e == caret_entry);
          break;
        case ElementKind::Shape:
          DrawShape(screen, e);
          break;
        case ElementKind::Line:
          DrawLine(screen, e);
          break;
      }
    }
  }
}

bool ScreenRenderer::Stale(const Element& e, std::string_view text, Color fore, Point at) {
  TextCache& cache = text_[&e];
  const double scale = projection_.Scale();
  // A new scale has already dropped every cache (SetProjection).
  if (cache.valid && cache.text == text && cache.fore == fore && cache.at == at) return false;
  for (TextImage& line : cache.lines) SDL_FreeSurface(line.surface);
  cache.lines.clear();
  cache.text = std::string(text);
  cache.fore = fore;
  cache.at = at;
  cache.valid = true;
  const FontStyle& font = e.def->font;
  if (scale != 1.0 && std::find(scaled_fonts_.begin(), scaled_fonts_.end(), font) == scaled_fonts_.end()) {
    scaled_fonts_.push_back(font);
  }
  return true;
}

const ScreenRenderer::TextCache& ScreenRenderer::LabelText(const Element& e, const Rect& box) {
  TextCache& cache = text_[&e];
  if (!Stale(e, e.text, e.def->fore, Point{box.left, box.top})) return cache;
  const ElementDef& def = *e.def;
  // Lines break at the display's own size, whatever the window's; the glyphs are
  // drawn at the device's, each line fitted to the room its box has there.
  const double scale = projection_.Scale();
  const int trim = fonts_.TopTrim(def.font, scale);
  const std::vector<TextLine> lines =
      LayoutLabelText(e.text, def.font, def.box.width, def.box.height, def.align, fonts_);
  for (const ScaledLine& line :
       PlaceLinesAtScale(lines, def.font, box, def.align, projection_, fonts_, ScaledFaces(fonts_, scale))) {
    if (SDL_Surface* s = fonts_.RenderLine(def.font, line.text, def.fore, scale, line.room)) {
      cache.lines.push_back(TextLineImage(s, SDL_Point{line.at.x, line.at.y - trim}));
    }
  }
  return cache;
}

// Only the part of an entry's text that reaches into its box is drawn.
const ScreenRenderer::TextCache& ScreenRenderer::EntryText(const Element& e, std::string_view shown) {
  TextCache& cache = text_[&e];
  if (!Stale(e, shown, colors::kWhite) || shown.empty()) return cache;
  const double scale = projection_.Scale();
  if (SDL_Surface* s = fonts_.RenderLine(e.def->font, shown, colors::kWhite, scale)) {
    cache.lines.push_back(TextLineImage(s, SDL_Point{0, -fonts_.TopTrim(e.def->font, scale)}));
  }
  return cache;
}

void ScreenRenderer::DrawLabel(const Screen& screen, const Element& e) {
  const Rect box = Offset(e.def->box, screen.origin);
  ClipTo(screen, e.def->box);
  Fill(box, e.back);
  for (const TextImage& line : LabelText(e, box).lines) BlitText(line, box.left, box.top);
}

void ScreenRenderer::DrawPicture(const Screen& screen, const Element& e) {
  const Rect box = Offset(e.def->box, screen.origin);
  ClipTo(screen, e.def->box);
  SDL_Surface* image = nullptr;
  if (e.picture != nullptr) {
    const int w = e.picture->width;
    const int h = e.picture->height;
    // At one device pixel per display pixel the decoded picture serves, bars or not.
    image = projection_.IsUnscaled() ? pictures_.Get(*e.picture, target_->format)
                                     : pictures_.GetScaled(*e.picture, target_->format, projection_.DeviceLength(w),
                                                           projection_.DeviceHeight(h));
  }
  // Natural size from the box's top-left corner; the clip cuts what lies beyond, and
  // only the part of the box the picture leaves is painted black (at 4K, painting
  // the whole box first would double the cost).
  const Rect device = projection_.ToDevice(box);
  const int covered_w = image != nullptr ? std::min(image->w, device.width) : 0;
  const int covered_h = image != nullptr ? std::min(image->h, device.height) : 0;
  FillDevice(Rect{device.left + covered_w, device.top, device.width - covered_w, device.height}, colors::kBlack);
  FillDevice(Rect{device.left, device.top + covered_h, covered_w, device.height - covered_h}, colors::kBlack);
  if (image != nullptr) Blit(image, box.left, box.top);
}

void ScreenRenderer::DrawTextEntry(const Screen& screen, const Element& e, bool with_caret) {
  const Rect box = Offset(e.def->box, screen.origin);
  ClipTo(screen, e.def->box);
  Fill(box, colors::kBlack);
  // One line, centred in the box's height.
  const int line_height = fonts_.LineHeight(e.def->font);
  const int top = box.top + std::max(0, (box.height - line_height) / 2);
  const EntrySlice shown =
      EntryView(fonts_, e.def->font, e.text, EntryTextRoom(box.width)).Visible(e.scroll, e.caret, box.width);
  for (const TextImage& line : EntryText(e, shown.text).lines) BlitText(line, box.left + 1 + shown.x, top);
  if (with_caret && shown.caret_x) {
    // Where the scaled faces drew the character before the caret, which rounding can
    // put a pixel or two from where the display's faces would.
    Rect caret = projection_.ToDevice(
        Rect{box.left + 1 + *shown.caret_x, top + 1, 1, std::max(1, std::min(line_height, box.height) - 2)});
    const auto first = static_cast<std::size_t>(shown.text.data() - std::string_view(e.text).data());
    caret.left = projection_.DeviceX(box.left + 1 + shown.x) +
                 ScaledFaces(fonts_, projection_.Scale()).CaretX(e.def->font, shown.text, e.caret - first);
    FillDevice(caret, colors::kWhite);
  }
}

void ScreenRenderer::DrawShape(const Screen& screen, const Element& e) {
  const Rect box = Offset(e.def->box, screen.origin);
  ClipTo(screen, e.def->box);
  if (e.def->filled) Fill(box, e.back);
  const Color c = e.def->fore;
  // The outline is one display pixel wide: as many device pixels as that pixel covers,
  // so every side of the frame has the same whole width.
  const Rect device = projection_.ToDevice(box);
  const int thick_x = projection_.ToDevice(Rect{box.left, box.top, 1, 1}).width;
  const int thick_y = projection_.ToDevice(Rect{box.left, box.top, 1, 1}).height;
  const int l = device.left;
  const int t = device.top;
  const int r = device.Right() - 1;
  const int b = device.Bottom() - 1;
  const int display_radius =
      e.def->shape == ShapeStyle::Rectangle ? 0 : std::min(kCornerRadius, std::min(box.width, box.height) / 2);
  const int radius = display_radius == 0 ? 0 : std::min(projection_.DeviceLength(display_radius),
                                                        std::min(device.width, device.height) / 2);
  FillDevice(Rect{l + radius, t, device.width - 2 * radius, thick_y}, c);
  FillDevice(Rect{l + radius, b - thick_y + 1, device.width - 2 * radius, thick_y}, c);
  FillDevice(Rect{l, t + radius, thick_x, device.height - 2 * radius}, c);
  FillDevice(Rect{r - thick_x + 1, t + radius, thick_x, device.height - 2 * radius}, c);
  // Quarter circles by the midpoint rule, each point a pen as wide as the sides,
  // reaching into the frame.
  const auto pen = [&](int x, int y, bool right, bool bottom) {
    FillDevice(Rect{right ? x - thick_x + 1 : x, bottom ? y - thick_y + 1 : y, thick_x, thick_y}, c);
  };
  int x = radius;
  int y = 0;
  int err = 1 - radius;
  while (radius > 0 && x >= y) {
    pen(r - radius + x, b - radius + y, true, true);
    pen(r - radius + y, b - radius + x, true, true);
    pen(l + radius - x, b - radius + y, false, true);
    pen(l + radius - y, b - radius + x, false, true);
    pen(l + radius - x, t + radius - y, false, false);
    pen(l + radius - y, t + radius - x, false, false);
    pen(r - radius + x, t + radius - y, true, false);
    pen(r - radius + y, t + radius - x, true, false);
    ++y;
    if (err < 0) {
      err += 2 * y + 1;
    } else {
      --x;
      err += 2 * (y - x) + 1;
    }
  }
}

void ScreenRenderer::DrawLine(const Screen& screen, const Element& e) {
  ClipTo(screen, Rect{0, 0, screen.layout->width, screen.layout->height});
  // End points are stored in the box: (left, top) to (width, height).
  int x0 = screen.origin.x + e.def->box.left;
  int y0 = screen.origin.y + e.def->box.top;
  const int x1 = screen.origin.x + e.def->box.width;
  const int y1 = screen.origin.y + e.def->box.height;
  const int dx = std::abs(x1 - x0);
  const int dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1;
  const int sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  while (true) {
    Plot(x0, y0, e.def->fore);
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

}  // namespace zerathon::sdl
