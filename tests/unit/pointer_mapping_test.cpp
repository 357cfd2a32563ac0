// Clicks at every window size reach what the drawing shows: every device pixel on the
// edge of an element's drawn box maps back into the element's box on the display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/display_projection.h"
#include "framework/letterbox.h"
#include "framework/stacking.h"
#include "frontend/setup_screens.h"
#include "tests/support/test_game.h"

namespace zerathon {
namespace {

using testing::TestGame;

// Window sizes of the game's proportions from 640 to 3840 wide, and a few with bars.
std::vector<Point> SweptWindowSizes() {
  std::vector<Point> sizes;
  for (int width = 640; width <= 3840; width += 8) sizes.push_back({width, width * 3 / 4});
  for (const Point odd : {Point{1366, 768}, Point{1920, 1080}, Point{2560, 1440}, Point{1280, 1024}}) sizes.push_back(odd);
  return sizes;
}

TEST_F(TestGame, EveryDrawnEdgePixelOfAClickableElementMapsIntoIt) {
  int checked = 0;
  for (const Point size : SweptWindowSizes()) {
    const Rect fitted = FitDisplay(size.x, size.y);
    const DisplayProjection projection(fitted);
    for (const ScreenLayout* layout : catalog.All()) {
      if (layout->never_shown) continue;
      const Point origin = PlacementOrigin(*layout);
      for (const ElementDef& e : layout->elements) {
        if (!ReceivesClicks(e.kind)) continue;
        // What is drawn of it: the screen and the display cut it.
        const Rect screen{origin.x, origin.y, layout->width, layout->height};
        const Rect box = Intersection(Intersection(screen, kDisplay), Rect{origin.x + e.box.left, origin.y + e.box.top,
                                                                         e.box.width, e.box.height});
        if (box.width == 0 || box.height == 0) continue;
        const Rect device = projection.ToDevice(box);
        const std::string where = ScreenName(layout->id) + "." + std::string(e.name) + " at " +
                                  std::to_string(size.x) + "x" + std::to_string(size.y);
        for (const Point corner : {Point{device.left, device.top}, Point{device.Right() - 1, device.Bottom() - 1}}) {
          const std::optional<Point> at = WindowToDisplay(corner, fitted);
          ASSERT_TRUE(at.has_value()) << where;
          ASSERT_TRUE(box.Contains(*at)) << where << ": device " << corner.x << "," << corner.y << " maps to "
                                         << at->x << "," << at->y;
          ++checked;
        }
      }
    }
  }
  EXPECT_GT(checked, 10000);
}

// At 1600x1200 device column 310 is the Accord picture's first: a click there picks it.
TEST_F(TestGame, AClickOnTheFirstDrawnColumnOfAPictureReachesIt) {
  screens.Show(Form4);
  const Rect fitted = FitDisplay(1600, 1200);
  const Point device{310, DisplayProjection(fitted).DeviceY(300)};
  ASSERT_EQ(DisplayProjection(fitted).DeviceX(PlacementOrigin(*catalog.Find(Form4)).x + 16), device.x);
  const std::optional<Point> at = WindowToDisplay(device, fitted);
  ASSERT_TRUE(at.has_value());
  screens.PointerPress(*at);
  screens.PointerRelease(*at);
  EXPECT_EQ(screens.TakeClicked(), std::optional<ElementRef>(frontend::AccordPicture));
}

}  // namespace
}  // namespace zerathon
