/*
 * Whole-output changes or a moved caret redraw the whole display; otherwise only the changed rect
 * is redrawn, and an empty one redraws nothing.
 */
#include "app/sdl/redraw_plan.h"

#include "framework/geometry.h"

namespace zerathon::sdl {

RedrawPlan PlanRedraw(const RedrawCause& cause) {
  RedrawPlan plan;
  plan.everything = cause.output_changed || cause.window_asked;
  plan.region = plan.everything || cause.caret_moved ? std::optional<Rect>(kDisplay) : cause.changed;
  if (plan.region && (plan.region->width <= 0 || plan.region->height <= 0)) plan.region.reset();
  return plan;
}

}  // namespace zerathon::sdl
