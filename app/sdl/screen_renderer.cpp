#include "app/sdl/screen_renderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace zerathon::sdl {
namespace {

// Corner radius of the rounded frames, in pixels.
constexpr int kCornerRadius = 12;

SDL_Color ToSdl(Color c) { return SDL_Color{RedOf(c), GreenOf(c), BlueOf(c), 255}; }

SDL_Rect ToSdl(const Rect& r) { return SDL_Rect{r.left, r.top, r.width, r.height}; }

Rect Offset(const Rect& r, Point origin) { return Rect{r.left + origin.x, r.top + origin.y, r.width, r.height}; }

Rect Intersect(const Rect& a, const Rect& b) {
  const int left = std::max(a.left, b.left);
  const int top = std::max(a.top, b.top);
  const int right = std::min(a.Right(), b.Right());
  const int bottom = std::min(a.Bottom(), b.Bottom());
  return Rect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// Stacking layers, back to front.
int Layer(const ElementDef& def) {
  switch (def.kind) {
    case ElementKind::Shape:
      return def.filled ? 0 : 2;
    case ElementKind::Label:
      return 1;
    case ElementKind::Line:
      return 2;
    case ElementKind::PictureBox:
    case ElementKind::TextBox:
      return 3;
  }
  return 3;
}

}  // namespace

ScreenRenderer::ScreenRenderer(SDL_Renderer* renderer, FontLibrary& fonts)
    : renderer_(renderer), fonts_(fonts), pictures_(renderer) {}

ScreenRenderer::~ScreenRenderer() {
  for (auto& [element, cache] : text_) {
    for (TextImage& line : cache.lines) SDL_DestroyTexture(line.texture);
  }
}

void ScreenRenderer::SetColor(Color c) { SDL_SetRenderDrawColor(renderer_, RedOf(c), GreenOf(c), BlueOf(c), 255); }

void ScreenRenderer::ClipTo(const Screen& screen, const Rect& box) {
  const SDL_Rect clip = ToSdl(Intersect(screen.Bounds(), Offset(box, screen.origin)));
  SDL_RenderSetClipRect(renderer_, &clip);
}

void ScreenRenderer::Prepare(const Screen& screen) {
  for (const Element& e : screen.elements) {
    if (e.picture != nullptr) pictures_.Get(*e.picture);
  }
}

void ScreenRenderer::Draw(const ScreenManager& screens, bool caret_visible) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SetColor(colors::kBlack);
  SDL_RenderClear(renderer_);
  const Element* caret_entry = nullptr;
  if (caret_visible) {
    if (const auto focused = screens.FocusedTextEntry()) {
      caret_entry = screens.FindScreen(focused->screen)->Find(focused->element);
    }
  }
  for (const Screen* screen : screens.VisibleScreens()) DrawScreen(*screen, caret_entry);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void ScreenRenderer::DrawScreen(const Screen& screen, const Element* caret_entry) {
  const SDL_Rect bounds = ToSdl(screen.Bounds());
  SDL_RenderSetClipRect(renderer_, &bounds);
  SetColor(colors::kBlack);
  SDL_RenderFillRect(renderer_, &bounds);
  for (int layer = 0; layer < 4; ++layer) {
    for (const Element& e : screen.elements) {
      if (Layer(*e.def) != layer) continue;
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

SDL_Texture* ScreenRenderer::RenderLine(const FontStyle& font, std::string_view text, Color fore, SDL_Rect& size) {
  const std::string line(text);
  SDL_Surface* surface = TTF_RenderUTF8_Blended(fonts_.Open(font), line.c_str(), ToSdl(fore));
  if (surface == nullptr) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  size.w = surface->w;
  size.h = surface->h;
  SDL_FreeSurface(surface);
  return texture;
}

const ScreenRenderer::TextCache& ScreenRenderer::LabelText(const Element& e) {
  TextCache& cache = text_[&e];
  if (cache.text == e.text && cache.fore == e.def->fore && (!cache.lines.empty() || e.text.empty())) return cache;
  for (TextImage& line : cache.lines) SDL_DestroyTexture(line.texture);
  cache.lines.clear();
  cache.text = e.text;
  cache.fore = e.def->fore;
  const ElementDef& def = *e.def;
  const int trim = fonts_.TopTrim(def.font);
  for (const TextLine& line : LayoutLabelText(e.text, def.font, def.box.width, def.box.height, def.align, fonts_)) {
    if (line.text.find_first_not_of(' ') == std::string_view::npos) continue;  // only blanks
    SDL_Rect at{line.x, line.y - trim, 0, 0};
    if (SDL_Texture* texture = RenderLine(def.font, line.text, def.fore, at)) cache.lines.push_back({texture, at});
  }
  return cache;
}

const ScreenRenderer::TextCache& ScreenRenderer::EntryText(const Element& e) {
  TextCache& cache = text_[&e];
  if (cache.text == e.text && (!cache.lines.empty() || e.text.empty())) return cache;
  for (TextImage& line : cache.lines) SDL_DestroyTexture(line.texture);
  cache.lines.clear();
  cache.text = e.text;
  if (!e.text.empty()) {
    SDL_Rect at{0, -fonts_.TopTrim(e.def->font), 0, 0};
    if (SDL_Texture* texture = RenderLine(e.def->font, e.text, colors::kWhite, at)) cache.lines.push_back({texture, at});
  }
  return cache;
}

void ScreenRenderer::DrawLabel(const Screen& screen, const Element& e) {
  const Rect box = Offset(e.def->box, screen.origin);
  ClipTo(screen, e.def->box);
  SetColor(e.back);
  const SDL_Rect fill = ToSdl(box);
  SDL_RenderFillRect(renderer_, &fill);
  for (const TextImage& line : LabelText(e).lines) {
    SDL_Rect dest{box.left + line.at.x, box.top + line.at.y, line.at.w, line.at.h};
    SDL_RenderCopy(renderer_, line.texture, nullptr, &dest);
  }
}

void ScreenRenderer::DrawPicture(const Screen& screen, const Element& e) {
  const Rect box = Offset(e.def->box, screen.origin);
  ClipTo(screen, e.def->box);
  SetColor(colors::kBlack);
  const SDL_Rect fill = ToSdl(box);
  SDL_RenderFillRect(renderer_, &fill);
  if (e.picture == nullptr) return;
  if (SDL_Texture* texture = pictures_.Get(*e.picture)) {
    // Natural size from the box's top-left corner; the clip cuts what lies beyond.
    int w = 0;
    int h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const SDL_Rect dest{box.left, box.top, w, h};
    SDL_RenderCopy(renderer_, texture, nullptr, &dest);
  }
}

void ScreenRenderer::DrawTextEntry(const Screen& screen, const Element& e, bool with_caret) {
  const Rect box = Offset(e.def->box, screen.origin);
  ClipTo(screen, e.def->box);
  SetColor(colors::kBlack);
  const SDL_Rect fill = ToSdl(box);
  SDL_RenderFillRect(renderer_, &fill);
  // One line, raised so it sits centred in the box's height.
  const int line_height = fonts_.LineHeight(e.def->font);
  const int top = box.top + std::max(0, (box.height - line_height) / 2);
  for (const TextImage& line : EntryText(e).lines) {
    SDL_Rect dest{box.left + 1 - e.scroll, top + line.at.y, line.at.w, line.at.h};
    SDL_RenderCopy(renderer_, line.texture, nullptr, &dest);
  }
  if (with_caret) {
    const int x = box.left + 1 - e.scroll + fonts_.TextWidth(e.def->font, std::string_view(e.text).substr(0, e.caret));
    SetColor(colors::kWhite);
    SDL_RenderDrawLine(renderer_, x, top + 1, x, top + std::min(line_height, box.height) - 2);
  }
}

void ScreenRenderer::DrawShape(const Screen& screen, const Element& e) {
  const Rect box = Offset(e.def->box, screen.origin);
  ClipTo(screen, e.def->box);
  const SDL_Rect r = ToSdl(box);
  if (e.def->filled) {
    SetColor(e.back);
    SDL_RenderFillRect(renderer_, &r);
  }
  SetColor(e.def->fore);
  if (e.def->shape == ShapeStyle::Rectangle) {
    SDL_RenderDrawRect(renderer_, &r);
    return;
  }
  const int radius = std::min(kCornerRadius, std::min(box.width, box.height) / 2);
  const int l = box.left;
  const int t = box.top;
  const int rr = box.Right() - 1;
  const int b = box.Bottom() - 1;
  SDL_RenderDrawLine(renderer_, l + radius, t, rr - radius, t);
  SDL_RenderDrawLine(renderer_, l + radius, b, rr - radius, b);
  SDL_RenderDrawLine(renderer_, l, t + radius, l, b - radius);
  SDL_RenderDrawLine(renderer_, rr, t + radius, rr, b - radius);
  // Quarter circles by the midpoint rule, one pixel wide.
  int x = radius;
  int y = 0;
  int err = 1 - radius;
  while (x >= y) {
    const SDL_Point points[] = {
        {rr - radius + x, b - radius + y}, {rr - radius + y, b - radius + x}, {l + radius - x, b - radius + y},
        {l + radius - y, b - radius + x}, {l + radius - x, t + radius - y}, {l + radius - y, t + radius - x},
        {rr - radius + x, t + radius - y}, {rr - radius + y, t + radius - x},
    };
    SDL_RenderDrawPoints(renderer_, points, 8);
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
  const SDL_Rect bounds = ToSdl(screen.Bounds());
  SDL_RenderSetClipRect(renderer_, &bounds);
  SetColor(e.def->fore);
  const Rect& ends = e.def->box;
  SDL_RenderDrawLine(renderer_, screen.origin.x + ends.left, screen.origin.y + ends.top, screen.origin.x + ends.width,
                     screen.origin.y + ends.height);
}

}  // namespace zerathon::sdl
