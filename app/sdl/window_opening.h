#pragma once
// Opens the game's window at the size, place and state the settings ask for, with its
// title, icon and smallest size. It neither draws into the window nor follows it later.
#include <SDL.h>

#include "app/window_settings.h"
#include "app/window_state.h"

namespace zerathon::sdl {

struct WindowOpening {
  SDL_Window* window;
  Desktop desktop;
  // The kept position lay off every display, so the window opened centred.
  bool kept_position_unseen;
};

// Opens the window where the placement rules put it on the displays there are, in the
// state the settings ask for; throws std::runtime_error saying why when SDL cannot.
// The size and frame corner the window got are written back to `settings`.
WindowOpening OpenGameWindow(WindowSettings& settings);

}  // namespace zerathon::sdl
