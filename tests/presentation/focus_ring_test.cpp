// The keyboard's focus ring as drawn: dotted, one display pixel outside the focused
// element, each dot as many device pixels as a display pixel covers; and nothing of it
// once a click has hidden it, so mouse play draws exactly what it drew before.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>

#include "app/game_catalog.h"
#include "app/sdl/font_library.h"
#include "app/sdl/screen_renderer.h"
#include "campaign/linked_screens.h"
#include "framework/display_projection.h"
#include "framework/screen_manager.h"

namespace zerathon::sdl {
namespace {

constexpr int kScale = 2;

class FocusRingDrawing : public ::testing::Test {
 protected:
  FocusRingDrawing() {
    screens.SetFontMetrics(&fonts);
    screens.Show(Form1);
  }
  ~FocusRingDrawing() override {
    for (SDL_Surface* s : {before, after}) SDL_FreeSurface(s);
  }
  SDL_Surface* Draw() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kDisplayWidth * kScale, kDisplayHeight * kScale, 32,
                                                    SDL_PIXELFORMAT_RGB888);
    drawer.Draw(screens, false, s, kDisplay,
                DisplayProjection(Rect{0, 0, kDisplayWidth * kScale, kDisplayHeight * kScale}));
    return s;
  }
  static std::uint32_t At(SDL_Surface* s, int x, int y) {
    return static_cast<const std::uint32_t*>(s->pixels)[y * s->pitch / 4 + x] & 0xFFFFFF;
  }

  FontLibrary fonts;
  ScreenRenderer drawer{fonts};
  const ScreenCatalog catalog = BuildGameCatalog();
  ScreenManager screens{catalog};
  SDL_Surface* before = nullptr;
  SDL_Surface* after = nullptr;
};

TEST_F(FocusRingDrawing, DottedAroundTheFocusAtTheWindowsScaleAndGoneAfterAClick) {
  before = Draw();
  screens.PressFocusKey(FocusKey::Tab);
  const std::optional<FocusRing> ring = screens.FocusRingToDraw();
  ASSERT_TRUE(ring.has_value());
  after = Draw();
  const Rect& b = ring->box;
  // Only the ring's pixels changed, and on its edges every other display pixel is lit
  // white as a whole square of device pixels.
  for (int y = 0; y < after->h; ++y) {
    for (int x = 0; x < after->w; ++x) {
      const int dx = x / kScale;
      const int dy = y / kScale;
      const bool on_edge = b.Contains({dx, dy}) &&
                           (dx == b.left || dx == b.Right() - 1 || dy == b.top || dy == b.Bottom() - 1);
      if (on_edge && (dx + dy) % 2 == 0) {
        ASSERT_EQ(At(after, x, y), 0xFFFFFFu) << x << "," << y;
      } else {
        ASSERT_EQ(At(after, x, y), At(before, x, y)) << x << "," << y;
      }
    }
  }
  // A click anywhere hides the ring: the drawing is the mouse player's again.
  screens.Click({900, 20});
  SDL_FreeSurface(after);
  after = Draw();
  ASSERT_EQ(before->pitch, after->pitch);
  EXPECT_EQ(std::memcmp(before->pixels, after->pixels, static_cast<std::size_t>(before->pitch) * before->h), 0);
}

}  // namespace
}  // namespace zerathon::sdl
