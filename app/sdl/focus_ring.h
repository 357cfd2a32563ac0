#pragma once
// Draws the keyboard's focus ring: a dotted white outline, every other display pixel
// lit, each as many device pixels as that pixel covers, so it looks the same at every
// window size. Where the ring lies is the core's (ScreenManager::FocusRingToDraw).
#include <SDL.h>

#include "framework/display_projection.h"
#include "framework/keyboard_focus.h"

namespace zerathon::sdl {

// Draws `ring` onto `target` within `region` of the display; leaves the clip unset.
void DrawFocusRing(SDL_Surface* target, const DisplayProjection& projection, const FocusRing& ring,
                   const Rect& region);

}  // namespace zerathon::sdl
