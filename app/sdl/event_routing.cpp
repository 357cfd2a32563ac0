/*
 * Passes each SDL event to TestEvents first, then dispatches it. Window events become redraws,
 * fullscreen toggles and close requests. Left presses and releases are mapped to display
 * coordinates before reaching the screens, and typed text and keys go to the screens too. Text
 * input is switched on only while a text entry has the focus; each switch redraws everything
 * because the caret depends on it.
 */
#include "app/sdl/event_routing.h"

#include <utility>

#include "app/sdl/bench_probe.h"
#include "app/sdl/key_routing.h"

namespace zerathon::sdl {

EventRouter::EventRouter(WindowPresenter& presenter, WindowSettingsTracker& settings, TestEvents& test_events,
                         CloseRequest close_request)
    : presenter_(presenter),
      settings_(settings),
      test_events_(test_events),
      close_request_(std::move(close_request)) {
  // Matches text_input_on_ starting false, so no typing arrives until UpdateTextInput finds a
  // focused entry.
  SDL_StopTextInput();
}

void EventRouter::UpdateTextInput(ScreenManager& screens) {
  const bool want = screens.FocusedTextEntry().has_value();
  // Only a change of state calls SDL and redraws, so repeated calls with no change cost nothing.
  if (want == text_input_on_) return;
  text_input_on_ = want;
  if (want) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
  presenter_.MarkAllDirty();
}

void EventRouter::HandleWindowEvent(const SDL_WindowEvent& change, ScreenManager& screens) {
  // The settings tracker sees every window event, including close, before it is dispatched.
  settings_.NoteWindowChange(change);
  switch (change.event) {
    case SDL_WINDOWEVENT_CLOSE:
      close_request_(screens);
      return;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      keyboard_focus_ = true;
      presenter_.MarkAllDirty();
      return;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      keyboard_focus_ = false;
      presenter_.MarkAllDirty();
      return;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      probe::Resized();
      presenter_.MarkAllDirty();
      return;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
      presenter_.MarkAllDirty();
      return;
    default:
      return;
  }
}

void EventRouter::Handle(const SDL_Event& event, ScreenManager& screens) {
  const TestEvents::Handling noted = test_events_.Handle(event, screens);
  switch (event.type) {
    case SDL_QUIT:
      // The window's close request only asks; the game decides.
      close_request_(screens);
      return;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event.window, screens);
      return;
    case SDL_MOUSEBUTTONDOWN: {
      // The screens decide which presses make a double click, from the press's time.
      press_taken_ = event.button.button == SDL_BUTTON_LEFT;
      if (!press_taken_) return;
      // A press that ToDisplay cannot map is not taken, so its matching release is ignored.
      if (const auto at = presenter_.ToDisplay(event.button.x, event.button.y)) {
        screens.PointerPress(*at, event.button.timestamp);
      } else {
        press_taken_ = false;
      }
      return;
    }
    case SDL_MOUSEBUTTONUP: {
      // Only the release of a taken left press counts as a click. press_taken_ is cleared first,
      // so a second release does nothing. A release outside the display still counts for the probe
      // but reaches no screen.
      if (event.button.button != SDL_BUTTON_LEFT || !press_taken_) return;
      press_taken_ = false;
      probe::ClickReceived();
      if (const auto at = presenter_.ToDisplay(event.button.x, event.button.y)) screens.PointerRelease(*at);
      return;
    }
    case SDL_TEXTINPUT:
      screens.TypeText(event.text.text);
      return;
    case SDL_RENDER_TARGETS_RESET:
      // The renderer's copy of the frame may be gone: it is drawn and sent anew.
      presenter_.MarkAllDirty();
      return;
    case SDL_RENDER_DEVICE_RESET:
      presenter_.DeviceLost();
      return;
    case SDL_KEYDOWN:
      // The fullscreen key is used up here and never reaches RouteKey.
      if (IsFullscreenKey(event.key)) {
        settings_.ToggleFullscreen();
        presenter_.MarkAllDirty();
        return;
      }
      RouteKey(event.key, screens);
      return;
    default:
      return;
  }
}

}  // namespace zerathon::sdl
