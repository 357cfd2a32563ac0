#pragma once
// Frames drawn straight into shared memory that the X server reads, and only the changed
// part put on the window: SDL's own window surface, but kept between frames and across
// resizes (it only grows), so a new window size costs neither a new segment nor the
// kernel clearing one. X11 on the local machine only; it decides nothing about what is
// drawn.
#include <memory>

#include "app/sdl/drawing_target.h"

namespace zerathon::sdl {

// The target for an X11 window, or nullptr where shared memory with the X server is not
// to be had (another driver, a remote display, no MIT-SHM), and the window surface must do.
std::unique_ptr<DrawingTarget> OpenX11ShmTarget(SDL_Window* window);

}  // namespace zerathon::sdl
