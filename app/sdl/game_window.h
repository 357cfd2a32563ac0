#pragma once
// The game's one OS window: opens it, turns SDL events into clicks and typing for
// the ScreenManager, and redraws only after something changed. It holds no game rule.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "app/sdl/font_library.h"
#include "app/sdl/screen_renderer.h"
#include "app/sdl/test_events.h"
#include "app/sdl/window_output.h"
#include "app/window_settings.h"
#include "framework/screen_manager.h"

namespace zerathon::sdl {

class GameWindow {
 public:
  // Opens the window; throws std::runtime_error with a message for the player when
  // there is no display or SDL cannot start. The first screen's fonts and pictures
  // are made ready on a second core while the window opens.
  GameWindow(const ScreenLayout& first_screen, const WindowSettings& settings);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  FontLibrary& Fonts() { return *fonts_; }

  // The window's settings as they are: the size and place are those it last had as a
  // window, whatever it has while full screen.
  const WindowSettings& Settings() const { return settings_; }
  // Whether the position asked for lay off every display, so that the window opened
  // centred instead.
  bool KeptPositionUnseen() const { return kept_position_unseen_; }
  // Told after the player changed them (F11, resizing, moving), once per batch of events.
  void OnSettingsChanged(std::function<void(const WindowSettings&)> listener) {
    settings_changed_ = std::move(listener);
  }

  // Runs until the game ends the program. Returns the exit status.
  int Run(ScreenManager& screens);

 private:
  void Handle(const SDL_Event& event, ScreenManager& screens);
  void HandleKey(const SDL_KeyboardEvent& key, ScreenManager& screens);
  void UpdateTextInput(ScreenManager& screens);
  void Present(ScreenManager& screens);
  std::optional<Point> ToDisplay(int window_x, int window_y) const;
  void FillBars(SDL_Surface* window) const;
  // Where the display lands in the output, by the scaling mode.
  Rect FitToOutput() const;
  // Draws `region` for the whole-multiple mode; false when it could not, and the
  // ordinary scaled drawing must do.
  bool DrawWhole(ScreenManager& screens, bool caret, SDL_Surface* window, const Rect& region);
  void NoteWindowChange(const SDL_WindowEvent& change);
  // Takes full screen or not from the window; true when the settings changed since
  // they were last told.
  bool NoteSettings();

  WindowSettings settings_;
  WindowSettings reported_settings_;
  std::function<void(const WindowSettings&)> settings_changed_;
  bool kept_position_unseen_ = false;
  SDL_Window* window_ = nullptr;
  WindowOutput output_{kDisplayWidth, kDisplayHeight};  // what the last frame was drawn into
  Rect fitted_ = kDisplay;         // where the display was last drawn in the output
  SDL_Surface* drawn_surface_ = nullptr;  // the window surface last drawn on
  SDL_Surface* canvas_ = nullptr;  // the 1024x768 display, for whole-multiple scaling
  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<ScreenRenderer> drawer_;
  bool press_taken_ = false;      // the last press counted as the start of a click
  bool text_input_on_ = false;
  bool keyboard_focus_ = true;
  bool dirty_ = true;             // the window needs presenting whatever the revision
  std::uint64_t drawn_revision_ = 0;
  std::optional<ElementRef> caret_entry_;  // the text entry whose caret was last drawn
  TestEvents test_events_;
};

}  // namespace zerathon::sdl
