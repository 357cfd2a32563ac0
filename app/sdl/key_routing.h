#pragma once
// Turns a key press into the screens' editing, focus and screen-switching keys or a
// pasted line, and tells F11 (full screen) apart. Typed text arrives apart, as SDL's
// text events; this handles no pointer and draws nothing.
#include <SDL.h>

#include "framework/screen_manager.h"

namespace zerathon::sdl {

// F11 alone: the switch between full screen and a window, which the window's owner makes.
bool IsFullscreenKey(const SDL_KeyboardEvent& key);

// Routes one key press to the screens.
void RouteKey(const SDL_KeyboardEvent& key, ScreenManager& screens);

}  // namespace zerathon::sdl
