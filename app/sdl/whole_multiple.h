#pragma once
// Copies part of the 1024x768 canvas into the window at a whole multiple of its size,
// each canvas pixel a square of device pixels (nearest neighbour, nothing blended).
// It decides neither the multiple nor what is drawn on the canvas.
#include <SDL.h>

#include "framework/geometry.h"

namespace zerathon::sdl {

// Copies `region` of `canvas` to `window`, the canvas's top-left corner at `fitted`'s
// and each pixel `fitted.width / 1024` device pixels wide. False when SDL cannot
// (surfaces of different formats).
bool CopyWholeMultiple(SDL_Surface* canvas, const Rect& region, SDL_Surface* window, const Rect& fitted);

}  // namespace zerathon::sdl
