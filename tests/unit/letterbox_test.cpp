#include "framework/letterbox.h"

#include "framework/display_projection.h"

#include <gtest/gtest.h>

#include <vector>

namespace zerathon {
namespace {

TEST(Letterbox, KeepsTheAspectRatioAndMapsClicksBack) {
  EXPECT_EQ(FitDisplay(1024, 768), (Rect{0, 0, 1024, 768}));
  EXPECT_EQ(FitDisplay(2048, 768), (Rect{512, 0, 1024, 768}));  // bars left and right
  EXPECT_EQ(FitDisplay(512, 768), (Rect{0, 192, 512, 384}));    // bars above and below
  // Shrunk, a window pixel shows two display pixels: the later one, drawn there last.
  const Rect half = FitDisplay(512, 384);
  EXPECT_EQ(WindowToDisplay({256, 192}, half), (Point{513, 385}));
  EXPECT_EQ(WindowToDisplay({511, 383}, half), (Point{1023, 767}));
  const Rect wide = FitDisplay(2048, 768);
  EXPECT_FALSE(WindowToDisplay({100, 100}, wide).has_value());  // in a bar
  EXPECT_EQ(WindowToDisplay({512, 0}, wide), (Point{0, 0}));
}

TEST(Letterbox, WholeMultiplesKeepTheGamesOwnPixels) {
  struct Case {
    int w, h;
    Rect fitted;
  };
  const Case cases[] = {
      {1024, 768, {0, 0, 1024, 768}},
      {3840, 2160, {896, 312, 2048, 1536}},  // twice, bars all round
      {3072, 2304, {0, 0, 3072, 2304}},      // exactly three times
      {2047, 1535, {511, 383, 1024, 768}},   // just short of twice
      {800, 600, {0, 0, 800, 600}},          // not even once: scaled down instead
  };
  for (const Case& c : cases) EXPECT_EQ(FitDisplayWhole(c.w, c.h), c.fitted) << c.w << "x" << c.h;
}

TEST(DisplayProjection, IdentityAtTheDisplaysOwnSize) {
  const DisplayProjection same(kDisplay);
  EXPECT_TRUE(same.IsIdentity());
  EXPECT_EQ(same.ToDevice({8, 8, 314, 281}), (Rect{8, 8, 314, 281}));
  EXPECT_EQ(same.DeviceLength(65), 65);
}

// At every scale, boxes that meet on the display meet on the device with no gap or
// overlap, a one-pixel frame stays at least one device pixel, and edges land on
// whole pixels inside the fitted area.
TEST(DisplayProjection, EdgesSnapToWholeDevicePixels) {
  for (const Rect& fitted : {FitDisplay(1536, 1152), FitDisplay(2880, 2160), FitDisplay(3840, 2160),
                             FitDisplay(800, 600), FitDisplay(333, 250)}) {
    const DisplayProjection p(fitted);
    for (int x = 0; x < kDisplayWidth; x += 7) {
      const Rect a = p.ToDevice({x, 100, 7, 1});
      const Rect b = p.ToDevice({x + 7, 100, 7, 1});
      if (p.Scale() >= 1.0) {
        EXPECT_EQ(a.Right(), b.left) << "x " << x << " at " << fitted.width;
      }
      EXPECT_GE(a.width, 1);
      EXPECT_GE(a.height, 1);
    }
    EXPECT_EQ(p.DeviceX(0), fitted.left);
    EXPECT_EQ(p.DeviceX(kDisplayWidth), fitted.Right());
    EXPECT_EQ(p.DeviceY(kDisplayHeight), fitted.Bottom());
    EXPECT_GE(p.DeviceLength(61), static_cast<int>(61 * p.Scale()));
    EXPECT_LE(p.DeviceLength(61), static_cast<int>(61 * p.Scale()) + 1);
  }
  // A box left of the display (a scrolled entry's text) maps without a jump at zero.
  const DisplayProjection p(FitDisplay(1536, 1152));
  EXPECT_EQ(p.DeviceX(-1), -2);
  EXPECT_EQ(p.DeviceX(-2), -3);
}

// Every device pixel maps back to the display pixel whose snapped edges put it there,
// at every size of a sweep and with bars: the inverse of DeviceX and DeviceY.
TEST(DisplayProjection, DevicePixelsMapBackToTheDisplayPixelDrawnThere) {
  std::vector<Rect> fits;
  for (int width = 640; width <= 3840; width += 8) fits.push_back(FitDisplay(width, width * 3 / 4));
  for (const Rect& odd : {FitDisplay(1366, 768), FitDisplay(333, 250), FitDisplayWhole(3840, 2160)}) fits.push_back(odd);
  for (const Rect& fitted : fits) {
    const DisplayProjection p(fitted);
    for (int x = 0; x < kDisplayWidth; ++x) {
      for (int d = p.DeviceX(x); d < p.DeviceX(x + 1); ++d) ASSERT_EQ(p.DisplayX(d), x) << d << " at " << fitted.width;
    }
    for (int y = 0; y < kDisplayHeight; ++y) {
      for (int d = p.DeviceY(y); d < p.DeviceY(y + 1); ++d) ASSERT_EQ(p.DisplayY(d), y) << d << " at " << fitted.height;
    }
    EXPECT_EQ(p.DisplayX(fitted.left - 1), -1);
    EXPECT_GE(p.DisplayX(fitted.Right()), kDisplayWidth);
  }
}

}  // namespace
}  // namespace zerathon
