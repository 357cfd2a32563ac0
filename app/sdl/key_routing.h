#pragma once
// Turns a key press into the screens' editing, focus and screen-switching keys, a
// pasted line, or F11's switch to and from full screen. Typed text arrives apart, as
// SDL's text events; this handles no pointer and draws nothing.
#include <SDL.h>

#include "framework/screen_manager.h"

namespace zerathon::sdl {

// Routes one key press; true when it changed the window itself (full screen), which
// must then be drawn again in full.
bool RouteKey(const SDL_KeyboardEvent& key, ScreenManager& screens, SDL_Window* window);

}  // namespace zerathon::sdl
