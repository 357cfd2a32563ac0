#include "app/sdl/window_output.h"

#include <SDL_syswm.h>

#include <algorithm>

namespace zerathon::sdl {
namespace {

// The size the X server has for the window, or false when it is not an X11 window.
bool X11WindowSize(SDL_Window* window, int* width, int* height) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return false;
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0) return false;
  *width = attributes.width;
  *height = attributes.height;
  return true;
#else
  (void)window;
  (void)width;
  (void)height;
  return false;
#endif
}

}  // namespace

WindowOutput MeasureOutput(SDL_Window* window, int width, int height) {
  WindowOutput out{width, height, 1.0, 1.0};
  int granted_w = 0;
  int granted_h = 0;
  if (X11WindowSize(window, &granted_w, &granted_h)) {
    // X11 draws one device pixel per pointer unit; the surface may be larger than the
    // window (SDL believes in a size never granted) and is then cut to the window.
    out.width = std::min(out.width, granted_w);
    out.height = std::min(out.height, granted_h);
    return out;
  }
  int logical_w = 0;
  int logical_h = 0;
  SDL_GetWindowSize(window, &logical_w, &logical_h);
  if (logical_w > 0 && logical_h > 0) {
    out.pointer_scale_x = static_cast<double>(width) / logical_w;
    out.pointer_scale_y = static_cast<double>(height) / logical_h;
  }
  return out;
}

}  // namespace zerathon::sdl
