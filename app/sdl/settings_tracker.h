#pragma once
// Follows the window's settings as the player changes them (F11, resizing, moving) and
// tells a listener once the window has kept still for a moment, so a drag writes the
// settings once, not at every step. It does not write them anywhere itself.
#include <SDL.h>

#include <functional>
#include <utility>

#include "app/window_settings.h"

namespace zerathon::sdl {

class WindowSettingsTracker {
 public:
  WindowSettingsTracker(SDL_Window* window, const WindowSettings& settings);

  // The size and place are those the window last had as a window, whatever it has
  // while full screen.
  const WindowSettings& Settings() const { return settings_; }
  void OnChanged(std::function<void(const WindowSettings&)> listener) { listener_ = std::move(listener); }

  // A resize or move the window system reported.
  void NoteWindowChange(const SDL_WindowEvent& change);
  // Called after each batch of events: takes full screen or not from the window.
  void EndBatch();
  // How long to wait for the next event before the settings are told: -1 for ever
  // when there is nothing to tell.
  int QuietWaitMs() const;
  // Tells the listener the settings changed since it was last told, if they did.
  void Tell();

 private:
  // True when the settings changed since they were last reported.
  bool Note();

  SDL_Window* window_;
  WindowSettings settings_;
  WindowSettings reported_;
  std::function<void(const WindowSettings&)> listener_;
  bool to_tell_ = false;
};

}  // namespace zerathon::sdl
