// Drawing only what changed gives the same pixels as drawing everything: a player's
// steps through the title, the menu, the setup (typing, caret moves, a notice, screen
// switching) are drawn incrementally by the redraw plan onto one surface kept between
// frames, and each frame is compared with a full drawing of the same state.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/game_catalog.h"
#include "app/sdl/font_library.h"
#include "app/sdl/redraw_plan.h"
#include "app/sdl/screen_renderer.h"
#include "framework/display_projection.h"
#include "framework/letterbox.h"
#include "framework/screen_manager.h"
#include "frontend/setup_screens.h"
#include "frontend/title_screens.h"

namespace zerathon::sdl {
namespace {

TEST(RedrawPlan, DecidesFromWhatChanged) {
  const Rect part{10, 20, 30, 40};
  struct Case {
    RedrawCause cause;
    std::optional<Rect> region;
    bool everything;
  };
  const Case cases[] = {
      {{false, false, false, std::nullopt}, std::nullopt, false},  // nothing changed: no frame
      {{false, false, false, part}, part, false},                  // only the changed part
      {{false, false, false, Rect{5, 5, 0, 9}}, std::nullopt, false},
      {{false, false, true, part}, kDisplay, false},               // the old caret is wiped too
      {{true, false, false, std::nullopt}, kDisplay, true},        // new size: bars and all
      {{false, true, false, part}, kDisplay, true},                // the window asked for all
  };
  for (const Case& c : cases) {
    const RedrawPlan plan = PlanRedraw(c.cause);
    EXPECT_EQ(plan.region, c.region);
    EXPECT_EQ(plan.everything, c.everything);
  }
}

class IncrementalRedraw : public ::testing::Test {
 protected:
  SDL_Surface* NewSurface() const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
    return s;
  }
  // One frame as the window draws it: the plan's region only, onto the kept surface.
  void DrawIncrementally() {
    RedrawCause cause;
    cause.changed = screens.TakeDirtyRegion();
    const std::optional<ElementRef> entry = screens.FocusedTextEntry();
    cause.caret_moved = entry != caret_entry;
    caret_entry = entry;
    const RedrawPlan plan = PlanRedraw(cause);
    if (plan.region) drawer.Draw(screens, Caret(), kept, *plan.region, projection);
  }
  bool Caret() const { return screens.FocusedTextEntry().has_value(); }
  // The number of device pixels where the kept surface differs from a full drawing.
  int DifferingPixels() {
    SDL_Surface* full = NewSurface();
    fresh_drawer.Draw(screens, Caret(), full, kDisplay, projection);
    int differing = 0;
    for (int y = 0; y < height; ++y) {
      const auto* a = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(kept->pixels) + y * kept->pitch);
      const auto* b = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(full->pixels) + y * full->pitch);
      for (int x = 0; x < width; ++x) differing += a[x] != b[x] ? 1 : 0;
    }
    SDL_FreeSurface(full);
    return differing;
  }

  static constexpr int width = 1600;
  static constexpr int height = 1200;
  const DisplayProjection projection{FitDisplay(width, height)};
  FontLibrary fonts;
  ScreenRenderer drawer{fonts};
  ScreenRenderer fresh_drawer{fonts};
  const ScreenCatalog catalog = BuildGameCatalog();
  ScreenManager screens{catalog};
  SDL_Surface* kept = nullptr;
  std::optional<ElementRef> caret_entry;
};

TEST_F(IncrementalRedraw, EqualsAFullRedrawAfterEveryStep) {
  screens.SetFontMetrics(&fonts);
  screens.Show(Form1);
  kept = NewSurface();
  caret_entry = screens.FocusedTextEntry();
  screens.TakeDirtyRegion();
  drawer.Draw(screens, Caret(), kept, kDisplay, projection);
  struct Step {
    const char* what;
    std::function<void()> act;
  };
  const std::vector<Step> steps = {
      {"the game menu", [&] { screens.ClickElement(frontend::SinglePlayerBanner); }},
      {"the setup", [&] { screens.ClickElement(frontend::NewGameChoice); }},
      {"a name typed", [&] { screens.TypeText("Admiral Kell"); }},
      {"a letter taken back", [&] { screens.PressEditKey(EditKey::Backspace); }},
      {"the caret moved home", [&] { screens.PressEditKey(EditKey::Home); }},
      {"the credits entry", [&] { screens.MoveFocus(FocusKey::Tab); }},
      {"credits typed", [&] { screens.TypeText("5,000"); }},
      {"the title brought forward", [&] { screens.SwitchScreen(false); }},
      {"the setup again", [&] { screens.SwitchScreen(true); }},
      {"the name emptied", [&] { screens.SetText(frontend::kNameEntry, ""); }},
      {"the confirm with no name", [&] { screens.ClickElement(frontend::ConfirmSetupButton); }},
  };
  for (const Step& step : steps) {
    step.act();
    DrawIncrementally();
    EXPECT_EQ(DifferingPixels(), 0) << "after " << step.what;
  }
  SDL_FreeSurface(kept);
}

}  // namespace
}  // namespace zerathon::sdl
