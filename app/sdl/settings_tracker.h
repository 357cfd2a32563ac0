#pragma once
// Follows the window's settings as the player changes them (F11, resizing, moving, the
// window manager's maximise and full screen) and tells a listener once the window has
// kept still for a moment, so a drag writes the settings once, not at every step. It
// does not write them anywhere itself.
#include <SDL.h>

#include <functional>
#include <utility>

#include "app/sdl/window_modes.h"
#include "app/window_settings.h"

namespace zerathon::sdl {

class WindowSettingsTracker {
 public:
  WindowSettingsTracker(SDL_Window* window, Desktop desktop, const WindowSettings& settings);

  // The size and place are those the window last had as a plain window, whatever it
  // has while full screen or maximised.
  const WindowSettings& Settings() const { return settings_; }
  void OnChanged(std::function<void(const WindowSettings&)> listener) { listener_ = std::move(listener); }

  // Any event of the window itself (moved, resized, shown, maximised, restored ...).
  void NoteWindowChange(const SDL_WindowEvent& change);
  // F11: leaves full screen, whoever set it, or enters it.
  void ToggleFullscreen() { modes_.ToggleFullscreen(settings_); }
  // Called after each batch of events: takes the window's state when it changed.
  void EndBatch();
  // How long to wait for the next event before the settings are told: -1 for ever
  // when there is nothing to tell.
  int QuietWaitMs() const;
  // Tells the listener the settings changed since it was last told, if they did.
  void Tell();

 private:
  // True when the settings changed since they were last reported.
  bool Note();

  WindowModes modes_;
  WindowSettings settings_;
  WindowSettings reported_;
  std::function<void(const WindowSettings&)> listener_;
  bool window_changed_ = false;  // a window event came in this batch
  bool window_placed_ = false;   // ... and the window system reported a move or resize
  bool to_tell_ = false;
};

}  // namespace zerathon::sdl
