/*
 * Present draws one frame: it takes a surface from the target, fits the display into it, gathers
 * what changed into a RedrawCause and draws only what PlanRedraw asks for, then shows that part.
 * It keeps the last frame's output, fit, surface, revision and caret entry; ToDisplay maps clicks
 * through the kept fit, and NeedsPresent compares against the kept revision.
 */
#include "app/sdl/window_presenter.h"

#include <utility>

#include "app/sdl/bench_probe.h"
#include "app/sdl/redraw_plan.h"
#include "framework/display_projection.h"
#include "framework/letterbox.h"

namespace zerathon::sdl {

WindowPresenter::WindowPresenter(std::unique_ptr<DrawingTarget> target, std::unique_ptr<ScreenRenderer> drawer,
                                 ScalingMode scaling, TestEvents& test_events)
    : target_(std::move(target)), drawer_(std::move(drawer)), scaling_(scaling), test_events_(test_events) {}

// Pointer units become device pixels by the output's scale, truncated; at scale 2.0, window_x 100
// gives device x 200.
std::optional<Point> WindowPresenter::ToDisplay(int window_x, int window_y) const {
  // Through the place last drawn at, so a click lands where the player sees the picture.
  const Point device{static_cast<int>(window_x * output_.pointer_scale_x),
                     static_cast<int>(window_y * output_.pointer_scale_y)};
  return WindowToDisplay(device, fitted_);
}

Rect WindowPresenter::FitToOutput() const {
  return scaling_ == ScalingMode::Integer ? FitDisplayWhole(output_.width, output_.height)
                                          : FitDisplay(output_.width, output_.height);
}

void WindowPresenter::FillBars(SDL_Surface* window) const {
  // Only around the display: the display itself is drawn over in full anyway.
  const Uint32 black = SDL_MapRGB(window->format, 0, 0, 0);
  // Top and bottom bars span the width; left and right lie only between them, so no corner is
  // filled twice. With a 1920x1080 output and a 1440x1080 fit at left 240, top and bottom have no
  // height and are skipped, and the side bars are each 240 wide.
  const SDL_Rect bars[] = {
      {0, 0, output_.width, fitted_.top},
      {0, fitted_.Bottom(), output_.width, output_.height - fitted_.Bottom()},
      {0, fitted_.top, fitted_.left, fitted_.height},
      {fitted_.Right(), fitted_.top, output_.width - fitted_.Right(), fitted_.height},
  };
  for (const SDL_Rect& bar : bars) {
    if (bar.w > 0 && bar.h > 0) SDL_FillRect(window, &bar, black);
  }
}

void WindowPresenter::Present(ScreenManager& screens, bool caret) {
  // Kept because Frame overwrites `output_` with the new measure.
  const WindowOutput before = output_;
  SDL_Surface* window = target_->Frame(output_);
  if (window == nullptr) return;
  const Rect fitted = FitToOutput();
  RedrawCause cause;
  // A new size or surface starts from black bars and draws the whole display again.
  cause.output_changed = fitted != fitted_ || window != drawn_surface_ || output_.width != before.width ||
                         output_.height != before.height;
  cause.window_asked = dirty_;
  cause.changed = screens.TakeDirtyRegion();
  const std::optional<ElementRef> caret_entry = screens.FocusedTextEntry();
  cause.caret_moved = caret_entry != caret_entry_;
  caret_entry_ = caret_entry;
  // Recorded before planning, so a frame that draws nothing still becomes the one the next frame
  // compares against.
  fitted_ = fitted;
  drawn_surface_ = window;
  drawn_revision_ = screens.Revision();
  dirty_ = false;
  const RedrawPlan plan = PlanRedraw(cause);
  if (!plan.region) return;
  if (plan.everything) FillBars(window);
  const DisplayProjection projection(fitted_);
  // The canvas is used only above 1:1; at exactly 1024 wide, or when the canvas fails, the
  // ordinary drawer draws through the projection.
  const bool whole_multiple = scaling_ == ScalingMode::Integer && fitted_.width > kDisplayWidth;
  if (!whole_multiple || !whole_canvas_.Draw(*drawer_, screens, caret, window, *plan.region, fitted_)) {
    drawer_->Draw(screens, caret, window, *plan.region, projection);
  }
  // A full redraw shows the whole output so the bars go out with it.
  const Rect device = plan.everything ? Rect{0, 0, output_.width, output_.height} : projection.ToDevice(*plan.region);
  target_->Show(device);
  probe::Presented();
#ifdef ZERATHON_BENCH_PROBE
  probe::PictureCache(drawer_->ScaledPictureBytes());
#endif
  test_events_.Presented(output_, fitted_);
}

}  // namespace zerathon::sdl
