#include "app/sdl/game_window.h"

#include <future>
#include <tuple>
#include <utility>

#include "app/sdl/drawing_target.h"
#include "app/sdl/screen_renderer.h"
#include "app/sdl/window_opening.h"

namespace zerathon::sdl {

GameWindow::GameWindow(const ScreenLayout& first_screen, const WindowSettings& settings, CloseRequest close_request) {
  // Fonts and pictures need no display: make the first screen's ready while the window
  // opens. SDL has started (it may fork) before this second thread exists; nothing else
  // runs beside the game's one thread, and this joins before the first frame.
  auto ready = std::async(std::launch::async, [&first_screen] {
    auto fonts = std::make_unique<FontLibrary>();
    auto drawer = std::make_unique<ScreenRenderer>(*fonts);
    drawer->Prepare(first_screen);
    return std::make_pair(std::move(fonts), std::move(drawer));
  });
  WindowSettings opened = settings;
  const WindowOpening opening = OpenGameWindow(opened);
  window_ = opening.window;
  kept_position_unseen_ = opening.kept_position_unseen;
  settings_ = std::make_unique<WindowSettingsTracker>(window_, opening.desktop, opened);
  std::unique_ptr<ScreenRenderer> drawer;
  std::tie(fonts_, drawer) = ready.get();
  presenter_ = std::make_unique<WindowPresenter>(OpenDrawingTarget(window_, video_.Driver()), std::move(drawer),
                                                 opened.scaling, test_events_);
  router_ = std::make_unique<EventRouter>(*presenter_, *settings_, test_events_, std::move(close_request));
}

GameWindow::~GameWindow() {
  router_.reset();
  presenter_.reset();
  if (window_ != nullptr) SDL_DestroyWindow(window_);
}

int GameWindow::Run(ScreenManager& screens) {
  screens.SetFontMetrics(fonts_.get());
  router_->UpdateTextInput(screens);
  presenter_->Present(screens, router_->CaretVisible());
  SDL_Event event;
  while (!screens.ProgramEnded()) {
    // Sleep until something happens; then take every waiting event before drawing.
    // Changed window settings are told once the window has kept still for a moment.
    if (SDL_WaitEventTimeout(&event, settings_->QuietWaitMs()) == 0) {
      settings_->Tell();
      continue;
    }
    router_->Handle(event, screens);
    while (!screens.ProgramEnded() && SDL_PollEvent(&event) != 0) router_->Handle(event, screens);
    settings_->EndBatch();
    if (screens.ProgramEnded()) break;
    router_->UpdateTextInput(screens);
    if (presenter_->NeedsPresent(screens)) presenter_->Present(screens, router_->CaretVisible());
    test_events_.Flush();
  }
  settings_->Tell();
  test_events_.Flush();
  return 0;
}

}  // namespace zerathon::sdl
