// Drawing at a window's own scale with the real faces, without a window: captions
// break where they do at the display's own size and their scaled glyphs stay in their
// boxes to the device pixel at every window size, a cut line shows what the uncut one
// would, and text drawn at twice the size is sharp where a stretched drawing is soft.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/game_catalog.h"
#include "app/sdl/font_library.h"
#include "app/sdl/screen_renderer.h"
#include "campaign/game_fonts.h"
#include "framework/display_projection.h"
#include "framework/letterbox.h"
#include "framework/scaled_lines.h"
#include "framework/screen_manager.h"
#include "framework/text_layout.h"
#include "tests/support/cut_captions.h"

namespace zerathon::sdl {
namespace {

using testing::CutOnPurpose;

// Window sizes of the game's proportions, every width from 640 to 3840 in steps of 8.
std::vector<Rect> SweptDisplays() {
  std::vector<Rect> fits;
  for (int width = 640; width <= 3840; width += 8) fits.push_back(FitDisplay(width, width * 3 / 4));
  return fits;
}

// A caption as the game lays it out at the display's own size, where on the display.
struct LaidOutLabel {
  std::string where;
  const ElementDef* def;
  Rect box;  // on the display
  std::vector<TextLine> lines;
};

std::vector<LaidOutLabel> EveryCaption(const ScreenCatalog& catalog, const FontMetrics& metrics) {
  std::vector<LaidOutLabel> labels;
  for (const ScreenLayout* layout : catalog.All()) {
    if (layout->never_shown) continue;
    const Point origin = PlacementOrigin(*layout);
    for (const ElementDef& e : layout->elements) {
      if (e.kind != ElementKind::Label || e.text.empty() || CutOnPurpose(layout->id, e.name)) continue;
      const Rect box{origin.x + e.box.left, origin.y + e.box.top, e.box.width, e.box.height};
      labels.push_back({ScreenName(layout->id) + "." + std::string(e.name), &e, box,
                        LayoutLabelText(e.text, e.font, e.box.width, e.box.height, e.align, metrics)});
    }
  }
  return labels;
}

// The game breaks lines with the display-size faces; at every window size each line
// keeps its words and, drawn in the faces of that scale, ends inside its box's device
// pixels: no caption that fits at the display's size loses a pixel at any other.
TEST(ScaledDrawing, EveryCaptionFitsItsBoxToTheDevicePixelAtEveryWindowSize) {
  FontLibrary fonts;
  const ScreenCatalog catalog = BuildGameCatalog();
  const std::vector<LaidOutLabel> labels = EveryCaption(catalog, fonts);
  int lines_checked = 0;
  int narrowed = 0;
  for (const Rect& fitted : SweptDisplays()) {
    const DisplayProjection projection(fitted);
    const double scale = projection.Scale();
    const ScaledFaces scaled(fonts, scale);
    for (const LaidOutLabel& label : labels) {
      const ElementDef& e = *label.def;
      const Rect device_box = projection.ToDevice(label.box);
      const auto placed = PlaceLinesAtScale(label.lines, e.font, label.box, e.align, projection, fonts, scaled);
      ASSERT_EQ(placed.size(), label.lines.size()) << label.where;
      for (std::size_t i = 0; i < placed.size(); ++i) {
        const ScaledLine& line = placed[i];
        const std::string where = label.where + " at " + std::to_string(fitted.width) + " \"" +
                                  std::string(line.text) + "\"";
        ASSERT_GT(line.room, 0) << where << " was cut";
        EXPECT_EQ(label.lines[i].text.substr(0, line.text.size()), line.text) << where;
        const FaceScale size = fonts.FittingScale(e.font, line.text, scale, line.room);
        narrowed += size.narrowing > 0 ? 1 : 0;
        EXPECT_LE(line.at.x + fonts.TextWidth(e.font, line.text, size), device_box.width) << where;
        ++lines_checked;
      }
    }
    for (const LaidOutLabel& label : labels) fonts.Close(label.def->font, scale);
  }
  EXPECT_GT(lines_checked, 100000);
  std::printf("%d lines at %zu sizes, %d set narrower\n", lines_checked, SweptDisplays().size(), narrowed);
}

// What the screens draw, through the renderer, at the sizes where the period after
// "energy output" and the last pixel of "Vorrak Empire" were cut off: no line image
// is wider than its box's room.
TEST(ScaledDrawing, DrawnLinesAreNoWiderThanTheirRoom) {
  FontLibrary fonts;
  const ScreenCatalog catalog = BuildGameCatalog();
  const std::vector<LaidOutLabel> labels = EveryCaption(catalog, fonts);
  for (const Point size : {Point{1600, 1200}, Point{1440, 1080}, Point{2880, 2160}}) {
    const DisplayProjection projection(FitDisplay(size.x, size.y));
    const ScaledFaces scaled(fonts, projection.Scale());
    for (const LaidOutLabel& label : labels) {
      const ElementDef& e = *label.def;
      const Rect device_box = projection.ToDevice(label.box);
      for (const ScaledLine& line :
           PlaceLinesAtScale(label.lines, e.font, label.box, e.align, projection, fonts, scaled)) {
        SDL_Surface* image = fonts.RenderLine(e.font, line.text, e.fore, projection.Scale(), line.room);
        ASSERT_NE(image, nullptr);
        EXPECT_LE(line.at.x + image->w, device_box.width) << label.where << " at " << size.x << " \"" << line.text << "\"";
        SDL_FreeSurface(image);
      }
    }
  }
}

// The ARGB pixels of a line image in columns [0, columns), row by row.
std::vector<Uint32> Columns(SDL_Surface* image, int columns) {
  std::vector<Uint32> pixels;
  for (int y = 0; y < image->h; ++y) {
    const auto* row = static_cast<const Uint32*>(image->pixels) + y * (image->pitch / 4);
    for (int x = 0; x < columns; ++x) pixels.push_back(x < image->w ? row[x] : 0);
  }
  return pixels;
}

// A name too long for its label is cut one character past the box's edge; at every
// size what the box shows of it is what it would show of the whole name.
TEST(ScaledDrawing, ALineCutPastItsBoxShowsWhatTheUncutLineWouldAtEverySize) {
  FontLibrary fonts;
  const FontStyle font = Vorunda(20.25);
  const Rect box{136, 56, 201, 81};
  for (const std::string_view name :
       {std::string_view("Admiral_Kirk_of_the_United_Accord_of_Planets_and_the_Outer_Colonies"),
        std::string_view("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"),
        std::string_view("ili.ili.ili.ili.ili.ili.ili.ili.ili.ili.ili.ili.ili.ili.ili.ili.ili.ili"),
        std::string_view("אילןרמוןאילןרמוןאילןרמוןאילןרמוןאילןרמוןאילןרמון")}) {
    const std::vector<TextLine> lines = LayoutLabelText(name, font, box.width, box.height, Align::Left, fonts);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_LT(lines[0].text.size(), name.size()) << "the name must be cut";
    for (const Rect& fitted : SweptDisplays()) {
      const DisplayProjection projection(fitted);
      const double scale = projection.Scale();
      const auto placed = PlaceLinesAtScale(lines, font, box, Align::Left, projection, fonts, ScaledFaces(fonts, scale));
      ASSERT_EQ(placed.size(), 1u);
      const int room = projection.ToDevice(box).width - placed[0].at.x;
      SDL_Surface* cut = fonts.RenderLine(font, placed[0].text, colors::kWhite, scale, placed[0].room);
      SDL_Surface* whole = fonts.RenderLine(font, name, colors::kWhite, scale);
      ASSERT_TRUE(cut != nullptr && whole != nullptr);
      ASSERT_GE(cut->w, room) << name << " at " << fitted.width;
      EXPECT_EQ(Columns(cut, room), Columns(whole, room)) << name << " at " << fitted.width;
      SDL_FreeSurface(cut);
      SDL_FreeSurface(whole);
      fonts.Close(font, scale);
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
