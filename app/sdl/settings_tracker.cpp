#include "app/sdl/settings_tracker.h"

namespace zerathon::sdl {
namespace {

// How long the window keeps still before changed settings are told.
constexpr int kSettingsQuietMs = 300;

}  // namespace

WindowSettingsTracker::WindowSettingsTracker(SDL_Window* window, Desktop desktop, const WindowSettings& settings)
    : modes_(window, desktop, settings.fullscreen && desktop == Desktop::X11WithoutWindowManager),
      settings_(settings),
      reported_(settings) {}

void WindowSettingsTracker::NoteWindowChange(const SDL_WindowEvent& change) {
  window_changed_ = true;
  window_placed_ = window_placed_ || change.event == SDL_WINDOWEVENT_RESIZED || change.event == SDL_WINDOWEVENT_MOVED;
}

bool WindowSettingsTracker::Note() {
  if (settings_ == reported_) return false;
  reported_ = settings_;
  return true;
}

void WindowSettingsTracker::EndBatch() {
  if (window_changed_) {
    WindowObservation seen = modes_.Observe();
    // Only the window system's own reports place the window: SDL's idea of it between
    // them may be one the window system never granted.
    if (!window_placed_) seen.content = Rect{};
    settings_ = TakeWindowState(settings_, seen);
  }
  window_changed_ = false;
  window_placed_ = false;
  to_tell_ = Note() || to_tell_;
}

int WindowSettingsTracker::QuietWaitMs() const { return to_tell_ ? kSettingsQuietMs : -1; }

void WindowSettingsTracker::Tell() {
  if (to_tell_ && listener_) listener_(settings_);
  to_tell_ = false;
}

}  // namespace zerathon::sdl
