#pragma once
// The window's full screen and maximised states as the window system has them, and F11's
// switch between full screen and a window the way the desktop grants it: the X window
// manager asked through its conventions, the display covered by the game itself where
// no window manager runs, SDL's own full screen elsewhere. It keeps no settings and
// draws nothing.
#include <SDL.h>

#include <vector>

#include "app/window_placement.h"
#include "app/window_settings.h"
#include "app/window_state.h"

namespace zerathon::sdl {

// Every display, with the part of it that panels leave to windows.
std::vector<DisplayArea> DisplayAreas();

// What kind of desktop shows the window.
Desktop DesktopOf(SDL_Window* window);

// Puts a window of no frame over all of its display.
void CoverDisplay(SDL_Window* window);

// Gives a shown window, or one on a desktop other than X11, the placement's size and
// frame corner.
void MoveWindowTo(SDL_Window* window, const WindowPlacement& placement, const FrameBorders& frame);

class WindowModes {
 public:
  // `covering`: the window was opened over its display as full screen, without a
  // window manager.
  WindowModes(SDL_Window* window, Desktop desktop, bool covering);

  // The window as the window system shows it now.
  WindowObservation Observe() const;

  // F11: leaves full screen, whoever set it, or enters it. `windowed` is the window to
  // return to where the game itself covered the display.
  void ToggleFullscreen(const WindowSettings& windowed);

 private:
  SDL_Window* window_;
  Desktop desktop_;
  bool covering_;
};

}  // namespace zerathon::sdl
