#include "framework/letterbox.h"

#include <gtest/gtest.h>

namespace zerathon {
namespace {

TEST(Letterbox, KeepsTheAspectRatioAndMapsClicksBack) {
  EXPECT_EQ(FitDisplay(1024, 768), (Rect{0, 0, 1024, 768}));
  EXPECT_EQ(FitDisplay(2048, 768), (Rect{512, 0, 1024, 768}));  // bars left and right
  EXPECT_EQ(FitDisplay(512, 768), (Rect{0, 192, 512, 384}));    // bars above and below
  const Rect half = FitDisplay(512, 384);
  EXPECT_EQ(WindowToDisplay({256, 192}, half), (Point{512, 384}));
  EXPECT_EQ(WindowToDisplay({511, 383}, half), (Point{1022, 1022 * 3 / 4}));
  const Rect wide = FitDisplay(2048, 768);
  EXPECT_FALSE(WindowToDisplay({100, 100}, wide).has_value());  // in a bar
  EXPECT_EQ(WindowToDisplay({512, 0}, wide), (Point{0, 0}));
}

}  // namespace
}  // namespace zerathon
