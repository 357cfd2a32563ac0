#pragma once
// Puts the screens on the window: fits the display into the window's drawing area by
// the scaling mode, draws only what changed since the last frame and shows it, and
// maps pointer positions back through the place last drawn at. It handles no events.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "app/sdl/drawing_target.h"
#include "app/sdl/screen_renderer.h"
#include "app/sdl/test_events.h"
#include "app/sdl/whole_multiple_canvas.h"
#include "app/sdl/window_output.h"
#include "app/window_settings.h"
#include "framework/screen_manager.h"

namespace zerathon::sdl {

class WindowPresenter {
 public:
  WindowPresenter(std::unique_ptr<DrawingTarget> target, std::unique_ptr<ScreenRenderer> drawer, ScalingMode scaling,
                  TestEvents& test_events);
  WindowPresenter(const WindowPresenter&) = delete;
  WindowPresenter& operator=(const WindowPresenter&) = delete;

  // The whole window must be drawn again at the next frame.
  void MarkAllDirty() { dirty_ = true; }
  // The drawing device was reset: what it held must be sent again in full.
  void DeviceLost() {
    target_->DeviceLost();
    dirty_ = true;
  }
  // True when the screens or the window changed since the last frame.
  bool NeedsPresent(const ScreenManager& screens) const { return dirty_ || screens.Revision() != drawn_revision_; }
  // Draws what changed and shows it; `caret` draws the focused entry's caret.
  void Present(ScreenManager& screens, bool caret);
  // Where a pointer position in window units lands on the display, if on it.
  std::optional<Point> ToDisplay(int window_x, int window_y) const;

 private:
  // Where the display lands in the output, by the scaling mode.
  Rect FitToOutput() const;
  void FillBars(SDL_Surface* window) const;

  std::unique_ptr<DrawingTarget> target_;
  std::unique_ptr<ScreenRenderer> drawer_;
  ScalingMode scaling_;
  TestEvents& test_events_;
  WholeMultipleCanvas whole_canvas_;
  WindowOutput output_{kDisplayWidth, kDisplayHeight};  // what the last frame was drawn into
  Rect fitted_ = kDisplay;                 // where the display was last drawn in the output
  SDL_Surface* drawn_surface_ = nullptr;   // the surface last drawn on
  bool dirty_ = true;                      // the window needs presenting whatever the revision
  std::uint64_t drawn_revision_ = 0;
  std::optional<ElementRef> caret_entry_;  // the text entry whose caret was last drawn
};

}  // namespace zerathon::sdl
