// On Windows there is no X window manager to ask: every answer is "not X11", and the
// window's states come from SDL alone.
#include "app/sdl/x11_window_manager.h"

namespace zerathon::sdl::x11 {

std::optional<bool> HasWindowManager(SDL_Window*) { return std::nullopt; }
FrameBorders RequestFrame(SDL_Window*) { return {}; }
void PlaceUnshownFrame(SDL_Window*, Point) {}
std::optional<ManagerState> ReadState(SDL_Window*) { return std::nullopt; }
void MarkFullscreen(SDL_Window*) {}
void AskFullscreen(SDL_Window*, bool) {}

}  // namespace zerathon::sdl::x11
