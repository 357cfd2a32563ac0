#include "app/sdl/sdl_video.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <stdexcept>

namespace zerathon::sdl {

SdlVideo::SdlVideo() {
#if defined(__unix__) && !defined(__ANDROID__)
  // Without a display SDL would fall back to an offscreen driver and poll forever.
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((display == nullptr || *display == '\0') && (wayland == nullptr || *wayland == '\0')) {
    throw std::runtime_error("no display: set DISPLAY to the X server to show the game on");
  }
#endif
  // The first click after the window gains focus must count.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // A turn-based game waits for clicks: the screen may blank meanwhile.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // Ctrl+C and a kill end the process; the window's close request asks first.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A windowed 2D game has no reason to turn the desktop's compositor off.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // SDL_Init may fork (D-Bus autolaunch), and a fork while another thread runs can
  // leave the child stuck: no second thread may exist until it has returned.
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("SDL could not start: ") + SDL_GetError());
  // When the display cannot be reached, SDL quietly falls back to a driver that shows
  // nothing and polls; say so and stop instead.
  driver_ = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
  if (driver_.empty() || driver_ == "offscreen" || driver_ == "dummy") {
    SDL_Quit();
    throw std::runtime_error("the display could not be reached; check DISPLAY");
  }
  // On X11 plain 2D screens are drawn straight into the window's framebuffer: no
  // OpenGL, which starts faster and takes far less memory. Only there: other drivers
  // (Wayland) have no framebuffer of their own and need the accelerated path.
  if (driver_ == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

SdlVideo::~SdlVideo() {
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
}

}  // namespace zerathon::sdl
