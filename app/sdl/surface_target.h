#pragma once
// Frames drawn straight into the window's own surface, and the changed part shown
// from there: on X11 the window's framebuffer in shared memory, one device pixel per
// screen unit. It opens no renderer.
#include "app/sdl/drawing_target.h"

namespace zerathon::sdl {

class SurfaceTarget : public DrawingTarget {
 public:
  // Throws std::runtime_error with SDL's reason when the window has no surface.
  explicit SurfaceTarget(SDL_Window* window);
  SDL_Surface* Frame(WindowOutput& output) override;
  void Show(const Rect& changed) override;

 private:
  SDL_Window* window_;
};

}  // namespace zerathon::sdl
