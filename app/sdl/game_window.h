#pragma once
// The game's one OS window: starts SDL, opens the window and runs the event loop,
// handing events to the router and frames to the presenter, redrawing only after
// something changed. It holds no game rule: what closing the window does is handed in.
#include <SDL.h>

#include <functional>
#include <memory>
#include <utility>

#include "app/sdl/event_routing.h"
#include "app/sdl/font_library.h"
#include "app/sdl/sdl_video.h"
#include "app/sdl/settings_tracker.h"
#include "app/sdl/test_events.h"
#include "app/sdl/window_presenter.h"
#include "app/window_settings.h"
#include "framework/screen_manager.h"

namespace zerathon::sdl {

class GameWindow {
 public:
  // Opens the window; throws std::runtime_error with a message for the player when
  // there is no display or SDL cannot start. The first screen's fonts and pictures
  // are made ready on a second core while the window opens. `close_request` runs when
  // the player asks to close the window.
  GameWindow(const ScreenLayout& first_screen, const WindowSettings& settings, CloseRequest close_request);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  FontLibrary& Fonts() { return *fonts_; }

  // The window's settings as they are: the size and place are those it last had as a
  // window, whatever it has while full screen.
  const WindowSettings& Settings() const { return settings_->Settings(); }
  // The kept position lay off every display, so the window opened centred.
  bool KeptPositionUnseen() const { return kept_position_unseen_; }
  // Told after the player changed them (F11, resizing, moving), once the window keeps still.
  void OnSettingsChanged(std::function<void(const WindowSettings&)> listener) {
    settings_->OnChanged(std::move(listener));
  }

  // Runs until the game ends the program. Returns the exit status.
  int Run(ScreenManager& screens);

 private:
  SdlVideo video_;
  std::unique_ptr<FontLibrary> fonts_;
  SDL_Window* window_ = nullptr;
  TestEvents test_events_;
  std::unique_ptr<WindowSettingsTracker> settings_;
  std::unique_ptr<WindowPresenter> presenter_;
  std::unique_ptr<EventRouter> router_;
  bool kept_position_unseen_ = false;
};

}  // namespace zerathon::sdl
