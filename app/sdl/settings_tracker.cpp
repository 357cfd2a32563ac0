#include "app/sdl/settings_tracker.h"

namespace zerathon::sdl {
namespace {

// How long the window keeps still before changed settings are told.
constexpr int kSettingsQuietMs = 300;

}  // namespace

WindowSettingsTracker::WindowSettingsTracker(SDL_Window* window, const WindowSettings& settings)
    : window_(window), settings_(settings) {
  Note();
}

void WindowSettingsTracker::NoteWindowChange(const SDL_WindowEvent& change) {
  // Full screen, minimised and maximised windows keep the size and place to return
  // to. Only the window system's own reports count: SDL's size just after leaving
  // full screen may still be the display's.
  if ((SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) != 0) return;
  if (change.event == SDL_WINDOWEVENT_RESIZED) {
    settings_.width = change.data1;
    settings_.height = change.data2;
  } else if (change.event == SDL_WINDOWEVENT_MOVED) {
    settings_.position = Point{change.data1, change.data2};
  }
}

bool WindowSettingsTracker::Note() {
  settings_.fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  if (settings_ == reported_) return false;
  reported_ = settings_;
  return true;
}

void WindowSettingsTracker::EndBatch() { to_tell_ = Note() || to_tell_; }

int WindowSettingsTracker::QuietWaitMs() const { return to_tell_ ? kSettingsQuietMs : -1; }

void WindowSettingsTracker::Tell() {
  if (to_tell_ && listener_) listener_(settings_);
  to_tell_ = false;
}

}  // namespace zerathon::sdl
