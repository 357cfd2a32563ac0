// On Windows there is no X server to share memory with: frames go the SDL ways.
#include "app/sdl/x11_shm_target.h"

namespace zerathon::sdl {

std::unique_ptr<DrawingTarget> OpenX11ShmTarget(SDL_Window*) { return nullptr; }

}  // namespace zerathon::sdl
