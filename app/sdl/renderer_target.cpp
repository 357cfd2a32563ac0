#include "app/sdl/renderer_target.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "app/program_name.h"
#include "app/sdl/bench_probe.h"
#include "app/sdl/canvas_growth.h"

namespace zerathon::sdl {
namespace {

// The canvas's format: 32 bits with no alpha, which every renderer takes as it is.
constexpr Uint32 kCanvasFormat = SDL_PIXELFORMAT_RGB888;

}  // namespace

RendererTarget::RendererTarget(SDL_Window* window) : window_(window) {
  // Any renderer: the GPU's where there is one, else SDL's software renderer.
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ == nullptr) throw std::runtime_error(SDL_GetError());
  SDL_RendererInfo info{};
  const bool known = SDL_GetRendererInfo(renderer_, &info) == 0;
  probe::PresentationPath(known ? info.name : "renderer");
  if (known && info.max_texture_width > 0) max_width_ = info.max_texture_width;
  if (known && info.max_texture_height > 0) max_height_ = info.max_texture_height;
}

RendererTarget::~RendererTarget() {
  if (view_ != nullptr) SDL_FreeSurface(view_);
  if (store_ != nullptr) SDL_FreeSurface(store_);
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  SDL_DestroyRenderer(renderer_);
}

bool RendererTarget::Reserve(int width, int height) {
  const bool fits = store_ != nullptr && store_->w >= width && store_->h >= height;
  if (fits && texture_ != nullptr) return true;
  // A store that fits is kept (a lost texture alone is made again).
  const int w = fits ? store_->w : GrownSide(width, store_ != nullptr ? store_->w : 0, max_width_);
  const int h = fits ? store_->h : GrownSide(height, store_ != nullptr ? store_->h : 0, max_height_);
  SDL_Surface* store = fits ? store_ : SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kCanvasFormat);
  SDL_Texture* texture = SDL_CreateTexture(renderer_, kCanvasFormat, SDL_TEXTUREACCESS_STREAMING, w, h);
  if (store == nullptr || texture == nullptr) {
    if (store != nullptr && store != store_) SDL_FreeSurface(store);
    if (texture != nullptr) SDL_DestroyTexture(texture);
    return false;
  }
  if (store_ != nullptr && store != store_) SDL_FreeSurface(store_);
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  store_ = store;
  texture_ = texture;
  return true;
}

void RendererTarget::DeviceLost() {
  // The renderer's textures are gone with the device; the canvas is ours and stays.
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
}

SDL_Surface* RendererTarget::Frame(WindowOutput& output) {
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0) return nullptr;
  if (view_ != nullptr && view_->w == width && view_->h == height && texture_ != nullptr) {
    output = MeasureOutput(window_, width, height);
    return view_;
  }
  if (!Reserve(width, height)) {
    // Said once per size: the window stays as it was until it is drawable again.
    if (refused_width_ != width || refused_height_ != height) {
      Tell("the window cannot be drawn at " + std::to_string(width) + "x" + std::to_string(height) +
           " pixels: " + SDL_GetError());
      refused_width_ = width;
      refused_height_ = height;
    }
    return nullptr;
  }
  if (view_ != nullptr) SDL_FreeSurface(view_);
  // A view of the store's top-left part, sharing its pixels: a new size costs no
  // allocation and no clearing while the store is large enough.
  view_ = SDL_CreateRGBSurfaceWithFormatFrom(store_->pixels, width, height, 32, store_->pitch, kCanvasFormat);
  if (view_ == nullptr) return nullptr;
  output = MeasureOutput(window_, width, height);
  return view_;
}

void RendererTarget::Show(const Rect& changed) {
  const SDL_Rect part{changed.left, changed.top, changed.width, changed.height};
  const auto* pixels = static_cast<const Uint8*>(view_->pixels) + part.y * view_->pitch + part.x * 4;
  SDL_UpdateTexture(texture_, &part, pixels, view_->pitch);
  // The renderer's back buffer holds nothing worth keeping: the whole output is copied.
  const SDL_Rect whole{0, 0, view_->w, view_->h};
  SDL_RenderCopy(renderer_, texture_, &whole, &whole);
  SDL_RenderPresent(renderer_);
}

}  // namespace zerathon::sdl
