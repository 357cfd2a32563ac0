// Drawing at a window's own scale with the real faces, without a window: captions
// break where they do at the display's own size and their scaled glyphs stay in their
// boxes, and text drawn at twice the size is sharp where a stretched drawing is soft.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/game_catalog.h"
#include "app/sdl/font_library.h"
#include "app/sdl/screen_renderer.h"
#include "framework/display_projection.h"
#include "framework/letterbox.h"
#include "framework/screen_manager.h"
#include "framework/text_layout.h"
#include "frontend/title_screens.h"

namespace zerathon::sdl {
namespace {

// "IPX Network" is drawn wider than its label on purpose.
bool CutOnPurpose(ScreenId screen, std::string_view label) {
  return ElementRef{screen, label} == frontend::form22::Label6;
}

// The game breaks lines with the display-size faces; a window of another size must
// change neither the breaks nor, in the faces opened at its scale, where the lines end.
TEST(ScaledDrawing, EveryCaptionBreaksAlikeAndFitsItsBoxAtEveryScale) {
  FontLibrary fonts;
  const ScreenCatalog catalog = BuildGameCatalog();
  for (const double scale : {1.0, 1.5, 2.8125}) {
    const DisplayProjection projection(
        Rect{0, 0, static_cast<int>(kDisplayWidth * scale), static_cast<int>(kDisplayHeight * scale)});
    for (const ScreenLayout* layout : catalog.All()) {
      if (layout->never_shown) continue;
      for (const ElementDef& e : layout->elements) {
        if (e.kind != ElementKind::Label || e.text.empty() || CutOnPurpose(layout->id, e.name)) continue;
        const std::string where = ScreenName(layout->id) + "." + std::string(e.name) + " at " + std::to_string(scale);
        const auto lines = LayoutLabelText(e.text, e.font, e.box.width, e.box.height, e.align, fonts);
        for (const TextLine& line : lines) {
          const std::string_view visible = line.text.substr(0, line.text.find_last_not_of(' ') + 1);
          int width = 0;
          int height = 0;
          const std::string text(visible);
          ASSERT_EQ(TTF_SizeUTF8(fonts.Open(e.font, projection.Scale()), text.c_str(), &width, &height), 0);
          // One display pixel of slack, as the display-size layout allows, and one
          // device pixel for the rounding of where the line starts.
          const int end = projection.DeviceX(e.box.left + line.x) + width;
          EXPECT_LE(end, projection.DeviceX(e.box.Right() + 1) + 1) << where << " \"" << visible << "\"";
        }
      }
    }
  }
}

class Drawn : public ::testing::Test {
 protected:
  void SetUp() override {
    screens.SetFontMetrics(&fonts);
    screens.Show(Form1);
  }
  // The display drawn onto a new surface of `width` x `height` through `projection`.
  SDL_Surface* Draw(int width, int height, const DisplayProjection& projection) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    drawer.Draw(screens, false, s, kDisplay, projection);
    return s;
  }
  FontLibrary fonts;
  ScreenRenderer drawer{fonts};
  const ScreenCatalog catalog = BuildGameCatalog();
  ScreenManager screens{catalog};
};

// Pixels of a row that are neither background nor full ink, on the first rising edge
// of the blue channel from `from` to `to`.
int FirstEdgeSpan(SDL_Surface* s, int y, int from, int to) {
  std::vector<int> blue;
  for (int x = from; x < to; ++x) {
    const auto* row = static_cast<const Uint32*>(s->pixels) + y * (s->pitch / 4);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(row[x], s->format, &r, &g, &b);
    blue.push_back(b);
  }
  const int top = *std::max_element(blue.begin(), blue.end());
  std::size_t i = 0;
  while (i < blue.size() && blue[i] * 10 <= top) ++i;
  int span = 0;
  while (i < blue.size() && blue[i] * 10 < top * 9) {
    ++span;
    ++i;
  }
  return span;
}

// The "C" of "Credits" (Form1.Label5 at 488,688, its letters' middle about 14 pixels
// down): at twice the size its left edge is as crisp as at the display's own size.
TEST_F(Drawn, AGlyphAtTwiceTheSizeIsSharp) {
  SDL_Surface* sharp = Draw(2048, 1536, DisplayProjection(FitDisplay(2048, 1536)));
  SDL_Surface* natural = Draw(kDisplayWidth, kDisplayHeight, DisplayProjection());
  SDL_Surface* stretched = SDL_CreateRGBSurfaceWithFormat(0, 2048, 1536, 32, SDL_PIXELFORMAT_RGB888);
  ASSERT_EQ(SDL_SoftStretchLinear(natural, nullptr, stretched, nullptr), 0);
  const int sharp_span = FirstEdgeSpan(sharp, 2 * 702, 2 * 488, 2 * 577);
  const int soft_span = FirstEdgeSpan(stretched, 2 * 702, 2 * 488, 2 * 577);
  EXPECT_LE(sharp_span, 2);
  EXPECT_GT(soft_span, 2) << "the measure must tell a stretched drawing apart";
  SDL_FreeSurface(sharp);
  SDL_FreeSurface(natural);
  SDL_FreeSurface(stretched);
}

// Frames land on whole device pixels at any scale: the game menu's frame, one display
// pixel wide, is a solid run of device pixels with black on both sides.
TEST_F(Drawn, AFrameIsWholeDevicePixelsAtAFractionalScale) {
  screens.Show(Form58);  // its frame's top edge is display row 243, from x 355 on
  const DisplayProjection projection(FitDisplay(2880, 2160));
  SDL_Surface* s = Draw(2880, 2160, projection);
  const Rect edge = projection.ToDevice(Rect{500, 243, 1, 1});
  const auto blue_at = [&](int y) {
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + edge.left], s->format, &r, &g, &b);
    return b;
  };
  EXPECT_EQ(blue_at(edge.top - 1), 0);
  for (int y = edge.top; y < edge.Bottom(); ++y) EXPECT_EQ(blue_at(y), 255) << "row " << y;
  EXPECT_EQ(blue_at(edge.Bottom()), 0);
  EXPECT_GE(edge.height, 2);
  SDL_FreeSurface(s);
}

// Without a window manager nothing holds the window to its minimum size: shrunk to a
// pixel or two, the screens still draw (faces are never sized below one pixel).
TEST_F(Drawn, AWindowOfAFewPixelsStillDraws) {
  for (const Point size : {Point{1, 1}, Point{3, 2}, Point{40, 30}}) {
    SDL_Surface* s = nullptr;
    EXPECT_NO_THROW(s = Draw(size.x, size.y, DisplayProjection(FitDisplay(size.x, size.y)))) << size.x << "x" << size.y;
    SDL_FreeSurface(s);
  }
}

}  // namespace
}  // namespace zerathon::sdl
