// Which way frames reach the window on each desktop: X11's shared memory at one pixel a
// screen unit, a renderer wherever the window has more pixels than units or runs on
// Wayland, SDL's window surface elsewhere, and the choice the tests and the benchmark
// force.
#include <gtest/gtest.h>

#include "app/sdl/canvas_growth.h"
#include "app/sdl/drawing_target.h"

namespace zerathon::sdl {
namespace {

TEST(DrawingTarget, EachDesktopGetsTheWayThatReachesAllItsPixels) {
  struct Case {
    const char* driver;
    bool hidpi;
    const char* forced;
    TargetKind kind;
  };
  const Case cases[] = {
      {"x11", false, "", TargetKind::SharedMemory},
      {"x11", false, "renderer", TargetKind::Renderer},
      {"x11", false, "surface", TargetKind::SdlSurface},
      {"x11", false, "bogus", TargetKind::SharedMemory},
      {"wayland", false, "", TargetKind::Renderer},
      {"wayland", true, "", TargetKind::Renderer},
      {"wayland", true, "surface", TargetKind::SdlSurface},
      {"windows", false, "", TargetKind::SdlSurface},
      {"windows", true, "", TargetKind::Renderer},
      {"cocoa", true, "", TargetKind::Renderer},
      {"kmsdrm", false, "", TargetKind::SdlSurface},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseTargetKind(c.driver, c.hidpi, c.forced), c.kind)
        << c.driver << (c.hidpi ? " at HiDPI" : "") << " forced '" << c.forced << "'";
  }
}

// A canvas kept across resizes never shrinks, grows in steps, and stays within what the
// drawing system takes unless the window itself is larger.
TEST(DrawingTarget, KeptCanvasesGrowInStepsAndNeverShrink) {
  struct Case {
    int needed, had, limit, side;
  };
  const Case cases[] = {
      {1024, 0, 1 << 30, 1024}, {1025, 0, 1 << 30, 1280}, {800, 1280, 1 << 30, 1280},
      {3840, 1280, 1 << 30, 3840}, {4000, 0, 4096, 4096}, {4000, 0, 4001, 4001}, {5000, 0, 4096, 5000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GrownSide(c.needed, c.had, c.limit), c.side) << c.needed << " after " << c.had << " within " << c.limit;
  }
}

}  // namespace
}  // namespace zerathon::sdl
