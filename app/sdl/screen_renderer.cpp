#include "app/sdl/screen_renderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>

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

void ScreenRenderer::Fill(const Rect& r, Color c) {
  const SDL_Rect rect = ToSdl(r);
  SDL_FillRect(target_, &rect, SDL_MapRGB(target_->format, RedOf(c), GreenOf(c), BlueOf(c)));
}

void ScreenRenderer::Plot(int x, int y, Color c) { Fill(Rect{x, y, 1, 1}, c); }

void ScreenRenderer::Blit(SDL_Surface* image, int x, int y) {
  SDL_Rect dest{x, y, image->w, image->h};
  SDL_BlitSurface(image, nullptr, target_, &dest);
}

void ScreenRenderer::ClipTo(const Screen& screen, const Rect& box) {
  const SDL_Rect clip = ToSdl(Intersection(region_, Intersection(screen.Bounds(), Offset(box, screen.origin))));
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

void ScreenRenderer::Draw(const ScreenManager& screens, bool caret_visible, SDL_Surface* target, const Rect& region) {
  target_ = target;
  region_ = Intersection(region, kDisplay);
  const SDL_Rect clip = ToSdl(region_);
  SDL_SetClipRect(target_, &clip);
  Fill(region_, colors::kBlack);
  const Element* caret_entry = nullptr;
  if (caret_visible) {
    if (const auto focused = screens.FocusedTextEntry()) {
      caret_entry = screens.FindScreen(focused->screen)->Find(focused->element);
    }
  }
  for (const Screen* screen : screens.VisibleScreens()) {
    const Rect overlap = Intersection(screen->Bounds(), region_);
    if (overlap.width > 0 && overlap.height > 0) DrawScreen(*screen, caret_entry);
  }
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

bool ScreenRenderer::Stale(const Element& e, Color fore) {
  TextCache& cache = text_[&e];
  if (cache.valid && cache.text == e.text && cache.fore == fore) return false;
  for (TextImage& line : cache.lines) SDL_FreeSurface(line.surface);
  cache.lines.clear();
  cache.text = e.text;
  cache.fore = fore;
  cache.valid = true;
  return true;
}

const ScreenRenderer::TextCache& ScreenRenderer::LabelText(const Element& e) {
  TextCache& cache = text_[&e];
  if (!Stale(e, e.def->fore)) return cache;
  const ElementDef& def = *e.def;
  const int trim = fonts_.TopTrim(def.font);
  for (const TextLine& line : LayoutLabelText(e.text, def.font, def.box.width, def.box.height, def.align, fonts_)) {
    if (line.text.find_first_not_of(' ') == std::string_view::npos) continue;  // only blanks
    if (SDL_Surface* s = fonts_.RenderLine(def.font, line.text, def.fore)) {
      cache.lines.push_back({s, SDL_Point{line.x, line.y - trim}});
    }
  }
  return cache;
}

const ScreenRenderer::TextCache& ScreenRenderer::EntryText(const Element& e) {
  TextCache& cache = text_[&e];
  if (!Stale(e, colors::kWhite) || e.text.empty()) return cache;
  if (SDL_Surface* s = fonts_.RenderLine(e.def->font, e.text, colors::kWhite)) {
    cache.lines.push_back({s, SDL_Point{0, -fonts_.TopTrim(e.def->font)}});
  }
  return cache;
}

void ScreenRenderer::DrawLabel(const Screen& screen, const Element& e) {
  const Rect box = Offset(e.def->box, screen.origin);
  ClipTo(screen, e.def->box);
  Fill(box, e.back);
  for (const TextImage& line : LabelText(e).lines) Blit(line.surface, box.left + line.at.x, box.top + line.at.y);
}

void ScreenRenderer::DrawPicture(const Screen& screen, const Element& e) {
  const Rect box = Offset(e.def->box, screen.origin);
  ClipTo(screen, e.def->box);
  Fill(box, colors::kBlack);
  if (e.picture == nullptr) return;
  // Natural size from the box's top-left corner; the clip cuts what lies beyond.
  if (SDL_Surface* image = pictures_.Get(*e.picture, target_->format)) Blit(image, box.left, box.top);
}

void ScreenRenderer::DrawTextEntry(const Screen& screen, const Element& e, bool with_caret) {
  const Rect box = Offset(e.def->box, screen.origin);
  ClipTo(screen, e.def->box);
  Fill(box, colors::kBlack);
  // One line, centred in the box's height.
  const int line_height = fonts_.LineHeight(e.def->font);
  const int top = box.top + std::max(0, (box.height - line_height) / 2);
  for (const TextImage& line : EntryText(e).lines) Blit(line.surface, box.left + 1 - e.scroll, top + line.at.y);
  if (with_caret) {
    const int x = box.left + 1 - e.scroll + fonts_.TextWidth(e.def->font, std::string_view(e.text).substr(0, e.caret));
    Fill(Rect{x, top + 1, 1, std::max(1, std::min(line_height, box.height) - 2)}, colors::kWhite);
  }
}

void ScreenRenderer::DrawShape(const Screen& screen, const Element& e) {
  const Rect box = Offset(e.def->box, screen.origin);
  ClipTo(screen, e.def->box);
  if (e.def->filled) Fill(box, e.back);
  const Color c = e.def->fore;
  const int l = box.left;
  const int t = box.top;
  const int r = box.Right() - 1;
  const int b = box.Bottom() - 1;
  const int radius = e.def->shape == ShapeStyle::Rectangle ? 0 : std::min(kCornerRadius, std::min(box.width, box.height) / 2);
  Fill(Rect{l + radius, t, box.width - 2 * radius, 1}, c);
  Fill(Rect{l + radius, b, box.width - 2 * radius, 1}, c);
  Fill(Rect{l, t + radius, 1, box.height - 2 * radius}, c);
  Fill(Rect{r, t + radius, 1, box.height - 2 * radius}, c);
  // Quarter circles by the midpoint rule, one pixel wide.
  int x = radius;
  int y = 0;
  int err = 1 - radius;
  while (radius > 0 && x >= y) {
    const SDL_Point points[] = {
        {r - radius + x, b - radius + y}, {r - radius + y, b - radius + x}, {l + radius - x, b - radius + y},
        {l + radius - y, b - radius + x}, {l + radius - x, t + radius - y}, {l + radius - y, t + radius - x},
        {r - radius + x, t + radius - y}, {r - radius + y, t + radius - x},
    };
    for (const SDL_Point& p : points) Plot(p.x, p.y, c);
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
