#pragma once
// Turns SDL's events into the screens' clicks, typing and keys, and the window's own
// events into redraws, settings changes and the close request; keeps text input on
// while a text entry has the focus. It draws nothing and decides no game rule: what a
// close request does is handed in.
#include <SDL.h>

#include <functional>

#include "app/sdl/settings_tracker.h"
#include "app/sdl/test_events.h"
#include "app/sdl/window_presenter.h"
#include "framework/screen_manager.h"

namespace zerathon::sdl {

// What the game does when the player asks to close the window.
using CloseRequest = std::function<void(ScreenManager&)>;

class EventRouter {
 public:
  EventRouter(WindowPresenter& presenter, WindowSettingsTracker& settings, TestEvents& test_events,
              CloseRequest close_request);

  void Handle(const SDL_Event& event, ScreenManager& screens);
  // Switches SDL's text input on while a text entry has the focus, and off otherwise.
  void UpdateTextInput(ScreenManager& screens);
  // The caret shows while the window has the keyboard and an entry takes typing.
  bool CaretVisible() const { return keyboard_focus_ && text_input_on_; }

 private:
  void HandleWindowEvent(const SDL_WindowEvent& change, ScreenManager& screens);

  WindowPresenter& presenter_;
  WindowSettingsTracker& settings_;
  TestEvents& test_events_;
  CloseRequest close_request_;
  bool press_taken_ = false;  // the last press counted as the start of a click
  bool text_input_on_ = false;
  bool keyboard_focus_ = true;
};

}  // namespace zerathon::sdl
