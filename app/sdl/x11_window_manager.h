#pragma once
// Asks the X window manager, through the desktop's shared conventions (EWMH), what
// SDL 2 does not tell: whether one runs, the frame it will put around the window before
// the window is shown, and the window's full screen and maximised states, whoever set
// them; and asks it for full screen. Every answer is "not X11" on other video drivers.
// It keeps no state and decides nothing.
#include <SDL.h>

#include <optional>

#include "app/window_placement.h"

namespace zerathon::sdl::x11 {

// Whether a window manager runs on the window's X server; none when not X11.
std::optional<bool> HasWindowManager(SDL_Window* window);

// The frame the window manager will put around the window, asked for before the window
// is shown; no frame when it does not say within a moment.
FrameBorders RequestFrame(SDL_Window* window);

// Places the frame's corner of a window not yet shown: the window manager puts the
// frame where the window stands when it is shown.
void PlaceUnshownFrame(SDL_Window* window, Point frame_position);

struct ManagerState {
  bool fullscreen = false;
  bool maximised = false;
};

// The states the window manager gives the window now; none when not X11.
std::optional<ManagerState> ReadState(SDL_Window* window);

// Marks a window not yet shown to open full screen.
void MarkFullscreen(SDL_Window* window);

// Asks the window manager to put the shown window in full screen or take it out.
void AskFullscreen(SDL_Window* window, bool on);

}  // namespace zerathon::sdl::x11
