/*
 * Gives the renderer the window's own surface each frame and shows only the changed rectangle. The
 * constructor throws when the window has no surface, so a missing one is caught up front.
 */
#include "app/sdl/surface_target.h"

#include <stdexcept>
#include <string>

#include "app/sdl/bench_probe.h"

namespace zerathon::sdl {

SurfaceTarget::SurfaceTarget(SDL_Window* window) : window_(window) {
  if (SDL_GetWindowSurface(window_) == nullptr) throw std::runtime_error(SDL_GetError());
  probe::PresentationPath("surface");
}

SDL_Surface* SurfaceTarget::Frame(WindowOutput& output) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  // `output` is updated only when a surface came back; on nullptr the caller's previous value
  // stays.
  if (surface != nullptr) output = MeasureOutput(window_, surface->w, surface->h);
  return surface;
}

void SurfaceTarget::Show(const Rect& changed) {
  const SDL_Rect updated{changed.left, changed.top, changed.width, changed.height};
  SDL_UpdateWindowSurfaceRects(window_, &updated, 1);
}

}  // namespace zerathon::sdl
