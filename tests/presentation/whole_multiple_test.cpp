// The pixel-exact mode copies the game's own pixels up by a whole multiple: every
// device pixel is exactly the canvas pixel it stands for, nothing is blended, and a
// copied part lands where the whole canvas would put it.
#include <gtest/gtest.h>

#include <SDL.h>

#include "app/sdl/whole_multiple.h"
#include "framework/letterbox.h"

namespace zerathon::sdl {
namespace {

Uint32 PixelAt(SDL_Surface* s, int x, int y) { return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x]; }

TEST(WholeMultiple, EveryDevicePixelIsItsCanvasPixel) {
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, kDisplayWidth, kDisplayHeight, 32, SDL_PIXELFORMAT_RGB888);
  for (int y = 0; y < kDisplayHeight; ++y) {
    for (int x = 0; x < kDisplayWidth; ++x) {
      static_cast<Uint32*>(canvas->pixels)[y * (canvas->pitch / 4) + x] =
          SDL_MapRGB(canvas->format, static_cast<Uint8>(x * 7), static_cast<Uint8>(y * 13), static_cast<Uint8>(x ^ y));
    }
  }
  struct Case {
    int w, h;
    Rect region;
  };
  const Case cases[] = {
      {3840, 2160, kDisplay},               // twice, with bars
      {3072, 2304, kDisplay},               // three times
      {3072, 2304, {347, 235, 330, 297}},   // only the game menu's part, three times
      {2048, 1536, {1023, 767, 1, 1}},      // the last pixel alone
  };
  for (const Case& c : cases) {
    SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_RGB888);
    const Rect fitted = FitDisplayWhole(c.w, c.h);
    const int k = fitted.width / kDisplayWidth;
    ASSERT_TRUE(CopyWholeMultiple(canvas, c.region, window, fitted));
    int wrong = 0;
    for (int y = c.region.top * k; y < c.region.Bottom() * k; ++y) {
      for (int x = c.region.left * k; x < c.region.Right() * k; ++x) {
        if (PixelAt(window, fitted.left + x, fitted.top + y) != PixelAt(canvas, x / k, y / k)) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0) << c.w << "x" << c.h << " region at " << c.region.left << "," << c.region.top;
    // Nothing is written outside the copied part.
    if (c.region.left > 0) {
      EXPECT_EQ(PixelAt(window, fitted.left + c.region.left * k - 1, fitted.top + c.region.top * k), 0u);
    }
    SDL_FreeSurface(window);
  }
  SDL_FreeSurface(canvas);
}

}  // namespace
}  // namespace zerathon::sdl
