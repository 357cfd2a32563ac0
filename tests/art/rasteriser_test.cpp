// The vector rasteriser covers the right area, and the palette reduction keeps few-colour
// pictures exact: the icon and every line drawing depend on both.
#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "mask.h"
#include "palette.h"

namespace artgen {
namespace {

// Edge pixels hold fractional coverage, so the sum approximates the covered area in square pixels.
float Coverage(const Mask& m) {
  float sum = 0;
  for (int y = 0; y < m.height(); ++y)
    for (int x = 0; x < m.width(); ++x) sum += m.at(x, y);
  return sum;
}

struct AreaCase {
  const char* what;
  std::vector<Contour> outlines;
  float area;
};

TEST(MaskFill, CoversTheShapesArea) {
  // The clipped case shows Rect takes a corner and a size: a 10×10 square at -5,-5 keeps only its
  // 5×5 quarter inside the mask.
  const AreaCase cases[] = {
      {"pixel-aligned square", {Rect(4, 4, 10, 10)}, 100.0f},
      {"rectangle at fractional coordinates", {Rect(3.3f, 5.6f, 12.5f, 7.25f)}, 12.5f * 7.25f},
      {"triangle", {{{2, 2}, {30, 2}, {2, 20}}}, 28.0f * 18.0f / 2},
      {"circle", {Circle({16, 16}, 10, 256)}, kPi * 100.0f},
      {"square with a square hole wound the other way",
       {Rect(2, 2, 20, 20), Contour{{8, 8}, {8, 16}, {16, 16}, {16, 8}}},
       400.0f - 64.0f},
      {"overlapping outlines count once", {Rect(2, 2, 10, 10), Rect(6, 6, 10, 10)}, 100.0f + 100.0f - 36.0f},
      {"clipped at the edge", {Rect(-5, -5, 10, 10)}, 25.0f},
  };
  for (const AreaCase& c : cases) {
    Mask m(32, 32);
    m.Fill(c.outlines);
    // The tolerance is 1% of the area plus half a pixel: the circle's 314.16 may be off by about
    // 3.6.
    EXPECT_NEAR(Coverage(m), c.area, c.area * 0.01f + 0.5f) << c.what;
  }
}

TEST(MaskStroke, CoversALineOfTheGivenWidthWithRoundEnds) {
  Mask m(64, 32);
  m.Stroke({{10, 16}, {50, 16}}, 4.0f);
  // A 40-long stroke 4 wide, plus two half-discs of radius 2 at its ends, making one full disc of
  // area π·4.
  EXPECT_NEAR(Coverage(m), 40.0f * 4.0f + kPi * 4.0f, 4.0f);
  // A joint does not double the coverage where the segments overlap.
  Mask bent(64, 64);
  bent.Stroke({{10, 10}, {40, 10}, {40, 40}}, 3.0f);
  // Two 30-long segments 3 wide, with end caps making one disc of radius 1.5, area π·2.25.
  EXPECT_NEAR(Coverage(bent), 60.0f * 3.0f + kPi * 2.25f, 5.0f);
}

TEST(PaletteReduction, KeepsPicturesWithFewColoursExact) {
  Canvas c(16, 16);
  const Rgb colours[] = {Hex(0xFF0000), Hex(0x00FF00), Hex(0x0000FF), Hex(0xFFFFFF), Hex(0x000000), Hex(0x808000)};
  // (x·3 + y) mod 6 spreads all six colours over the grid; six fit within 16, so each pixel must
  // come back exact.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) c.at(x, y) = colours[(x * 3 + y) % 6];
  const IndexedImage img = Quantize(c, 16);
  ASSERT_LE(img.palette.size(), 16u);
  const std::vector<std::uint8_t> rgb = c.ToRgb8();
  for (std::size_t i = 0; i < img.indices.size(); ++i) {
    const Rgb8& p = img.palette.at(img.indices[i]);
    EXPECT_EQ(p, (Rgb8{rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]})) << "pixel " << i;
  }
}

TEST(PaletteReduction, NeverUsesMoreColoursThanAllowed) {
  Canvas c(48, 48);
  // A smooth gradient has far more distinct colours than either limit, so the reduction must merge
  // them.
  c.Shade([](float x, float y) { return Rgb{x / 48, y / 48, (x + y) / 96}; });
  for (int colors : {16, 256}) {
    const IndexedImage img = Quantize(c, colors);
    EXPECT_LE(img.palette.size(), static_cast<std::size_t>(colors));
    const std::set<std::uint8_t> used(img.indices.begin(), img.indices.end());
    EXPECT_LE(used.size(), static_cast<std::size_t>(colors));
  }
}

}  // namespace
}  // namespace artgen
