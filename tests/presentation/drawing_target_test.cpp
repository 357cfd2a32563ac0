// Which way frames reach the window on each desktop: X11's shared memory at one pixel a
// screen unit, a renderer wherever the window has more pixels than units or runs on
// Wayland, SDL's window surface elsewhere, and the choice the tests and the benchmark
// force.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zerathon::sdl
