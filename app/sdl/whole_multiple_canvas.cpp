#include "app/sdl/whole_multiple_canvas.h"

#include "app/sdl/whole_multiple.h"

namespace zerathon::sdl {

WholeMultipleCanvas::~WholeMultipleCanvas() {
  if (canvas_ != nullptr) SDL_FreeSurface(canvas_);
}

bool WholeMultipleCanvas::Draw(ScreenRenderer& drawer, const ScreenManager& screens, bool caret, SDL_Surface* window,
                               const Rect& region, const Rect& fitted) {
  // The game's own pixels, each a square of device pixels: drawn at 1:1 on a canvas,
  // then only the changed part copied up by nearest neighbour.
  const bool fresh = canvas_ == nullptr || canvas_->format->format != window->format->format;
  if (fresh) {
    if (canvas_ != nullptr) SDL_FreeSurface(canvas_);
    canvas_ = SDL_CreateRGBSurfaceWithFormat(0, kDisplayWidth, kDisplayHeight, window->format->BitsPerPixel,
                                             window->format->format);
    if (canvas_ == nullptr) return false;
  }
  const Rect drawn = fresh ? kDisplay : region;
  drawer.Draw(screens, caret, canvas_, drawn);
  return CopyWholeMultiple(canvas_, drawn, window, fitted);
}

}  // namespace zerathon::sdl
