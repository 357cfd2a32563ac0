#pragma once
// The part of the game's window that can be drawn into, in device pixels, as the
// window system really granted it, and how pointer positions reach those pixels. It
// only measures; drawing and input happen elsewhere.
#include <SDL.h>

namespace zerathon::sdl {

struct WindowOutput {
  int width = 0;   // device pixels to draw into, from the window's top-left corner
  int height = 0;
  // Device pixels per pointer unit: 1 on X11, the drawable's density on a scaled display.
  double pointer_scale_x = 1.0;
  double pointer_scale_y = 1.0;
};

// Measures a drawable of `width` x `height` device pixels (the window surface, or a
// renderer's output) against the window. SDL's own idea of the window's size
// is what it asked for, which the window system may never have applied (a full
// screen request without a window manager); the size the X server reports is what
// the player sees, so the drawing and the clicks follow that.
WindowOutput MeasureOutput(SDL_Window* window, int width, int height);

}  // namespace zerathon::sdl
