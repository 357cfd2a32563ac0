/*
 * Answers what the window system shows of the window and carries out F11 by one of three methods,
 * chosen from the desktop kind that DesktopOf finds once. WindowModes keeps that kind and
 * `covering_`, the only record of full screen where the game covers the display itself.
 * ToggleFullscreen reads the current state through Observe before choosing a step, so both must
 * agree on where each desktop keeps its state.
 */
#include "app/sdl/window_modes.h"

#include "app/sdl/x11_window_manager.h"

namespace zerathon::sdl {

// A display whose bounds SDL cannot give is left out, so positions in the result need not match
// SDL's display indexes; a display with no usable area reported counts as wholly usable.
std::vector<DisplayArea> DisplayAreas() {
  std::vector<DisplayArea> displays;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds;
    SDL_Rect usable;
    if (SDL_GetDisplayBounds(i, &bounds) != 0) continue;
    if (SDL_GetDisplayUsableBounds(i, &usable) != 0) usable = bounds;
    displays.push_back(DisplayArea{{bounds.x, bounds.y, bounds.w, bounds.h}, {usable.x, usable.y, usable.w, usable.h}});
  }
  return displays;
}

// HasWindowManager gives nothing only for a window that is not on X11, so every other desktop is
// Other.
Desktop DesktopOf(SDL_Window* window) {
  const std::optional<bool> manager = x11::HasWindowManager(window);
  if (!manager) return Desktop::Other;
  return *manager ? Desktop::X11WithWindowManager : Desktop::X11WithoutWindowManager;
}

// When the display's bounds cannot be read the window stays as it is and is not raised.
void CoverDisplay(SDL_Window* window) {
  SDL_Rect bounds;
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &bounds) != 0) return;
  SDL_SetWindowPosition(window, bounds.x, bounds.y);
  SDL_SetWindowSize(window, bounds.w, bounds.h);
  SDL_RaiseWindow(window);
}

void MoveWindowTo(SDL_Window* window, const WindowPlacement& placement, const FrameBorders& frame) {
  SDL_SetWindowSize(window, placement.size.width, placement.size.height);
  // SDL places the content; on X11 it takes the frame's own width off again.
  const Point content = ContentPosition(placement.frame_position, frame);
  SDL_SetWindowPosition(window, content.x, content.y);
}

WindowModes::WindowModes(SDL_Window* window, Desktop desktop, bool covering)
    : window_(window), desktop_(desktop), covering_(covering) {}

// Minimised always comes from SDL's flags; full screen and maximised come from whichever source
// follows them on this desktop.
WindowObservation WindowModes::Observe() const {
  WindowObservation seen;
  const Uint32 flags = SDL_GetWindowFlags(window_);
  seen.minimised = (flags & SDL_WINDOW_MINIMIZED) != 0;
  switch (desktop_) {
    case Desktop::X11WithWindowManager: {
      // SDL 2 follows neither state when the window manager sets it.
      const x11::ManagerState state = x11::ReadState(window_).value_or(x11::ManagerState{});
      seen.fullscreen = state.fullscreen;
      seen.maximised = state.maximised;
      break;
    }
    case Desktop::X11WithoutWindowManager:
      // Without a window manager nothing but `covering_` records this, and maximised is left as
      // WindowObservation starts it.
      seen.fullscreen = covering_;
      break;
    case Desktop::Other:
      seen.fullscreen = (flags & SDL_WINDOW_FULLSCREEN) != 0;
      seen.maximised = (flags & SDL_WINDOW_MAXIMIZED) != 0;
      break;
  }
  SDL_GetWindowPosition(window_, &seen.content.left, &seen.content.top);
  SDL_GetWindowSize(window_, &seen.content.width, &seen.content.height);
  // Borders SDL cannot report count as no frame at all.
  if (SDL_GetWindowBordersSize(window_, &seen.frame.top, &seen.frame.left, &seen.frame.bottom, &seen.frame.right) != 0) {
    seen.frame = FrameBorders{};
  }
  return seen;
}

void WindowModes::ToggleFullscreen(const WindowSettings& windowed) {
  // Decided from the observed state, so F11 leaves a full screen that the window manager or the
  // player set outside the game.
  const FullscreenStep step = NextFullscreenStep(desktop_, Observe().fullscreen);
  switch (step.method) {
    case FullscreenMethod::AskWindowManager:
      // The manager applies this later; Observe sees it only once ReadState does.
      x11::AskFullscreen(window_, step.enter);
      return;
    case FullscreenMethod::CoverDisplay:
      // Set before the window moves, so Observe reports the new state at once.
      covering_ = step.enter;
      if (step.enter) {
        CoverDisplay(window_);
      } else {
        // Back to the window it was, fitted to the display as a new window would be.
        const std::vector<DisplayArea> displays = DisplayAreas();
        // No frame borders: with no window manager nothing frames the window.
        MoveWindowTo(window_, PlaceWindow(windowed, displays, FrameBorders{}), FrameBorders{});
      }
      return;
    case FullscreenMethod::AskToolkit:
      SDL_SetWindowFullscreen(window_, step.enter ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
      return;
  }
}

}  // namespace zerathon::sdl
