#pragma once
// Opens the game's window at the size, place and state the settings ask for, with its
// title, icon and smallest size. It neither draws into the window nor follows it later.
#include <SDL.h>

#include "app/window_settings.h"

namespace zerathon::sdl {

// Opens the window; throws std::runtime_error saying why when SDL cannot. A kept
// position no display shows is dropped from `settings`, and the position the window
// got is written back to it.
SDL_Window* OpenGameWindow(WindowSettings& settings);

}  // namespace zerathon::sdl
