// Where the window opens and what of its state is kept: the first window fitting the
// screen at the game's proportions, kept and asked-for sizes shrunk to the display,
// positions kept for the frame and used only in reach, and the window manager's full
// screen and maximised states taken as the window shows them.
#include "app/window_placement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/settings_recorder.h"
#include "app/window_state.h"

namespace zerathon::testing {
namespace {

constexpr FrameBorders kNoFrame{};
// A frame like a window manager's: thin sides, a title bar, a thicker foot.
constexpr FrameBorders kTitled{1, 20, 1, 5};

std::string Shown(WindowSize size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

TEST(FirstWindowSize, TheLargestOfTheGamesProportionsWhoseFrameFitsNineTenthsOfTheScreen) {
  struct Case {
    Rect usable;
    FrameBorders frame;
    const char* size;
  };
  const Case cases[] = {
      {{0, 0, 1280, 1024}, kNoFrame, "1152x864"},
      {{0, 0, 800, 600}, kNoFrame, "720x540"},
      {{0, 27, 1366, 741}, kTitled, "852x639"},      // a laptop with a panel: smaller than 1024x768
      {{0, 0, 3840, 2160}, kTitled, "2556x1917"},    // any scale, not a whole multiple
      {{0, 0, 200, 150}, kTitled, "256x192"},        // never below the smallest window
  };
  for (const Case& c : cases) EXPECT_EQ(Shown(FirstWindowSize(c.usable, c.frame)), c.size) << c.usable.width;

  // Every screen from 640x480 to 3840x2160: 4:3 exactly, the frame within nine tenths,
  // and one step larger would not fit.
  for (int width = 640; width <= 3840; width += 56) {
    for (int height = 480; height <= 2160; height += 48) {
      const Rect usable{0, 0, width, height};
      const WindowSize size = FirstWindowSize(usable, kTitled);
      const std::string at = std::to_string(width) + "x" + std::to_string(height);
      EXPECT_EQ(size.width * 3, size.height * 4) << at;
      EXPECT_LE(size.width + 2, width * 9 / 10) << at;
      EXPECT_LE(size.height + 25, height * 9 / 10) << at;
      EXPECT_TRUE(size.width + 4 + 2 > width * 9 / 10 || size.height + 3 + 25 > height * 9 / 10) << at;
    }
  }
}

TEST(FitWindowSize, ASizeTooLargeForTheDisplayShrinksWithItsProportions) {
  struct Case {
    WindowSize size;
    Rect usable;
    FrameBorders frame;
    const char* fitted;
  };
  const Case cases[] = {
      {{800, 600}, {0, 0, 1920, 1080}, kTitled, "800x600"},
      {{4000, 3000}, {0, 0, 1920, 1080}, kNoFrame, "1440x1080"},
      {{1600, 600}, {0, 27, 1366, 741}, kTitled, "1364x511"},
      {{1366, 1000}, {0, 27, 1366, 741}, kTitled, "978x716"},
      {{300, 2000}, {0, 0, 1024, 768}, kNoFrame, "256x768"},  // the narrow side stops at the smallest window
  };
  for (const Case& c : cases) EXPECT_EQ(Shown(FitWindowSize(c.size, c.usable, c.frame)), c.fitted) << Shown(c.size);
}

TEST(FramePosition, TheFramesCornerAndTheContentsConvertBothWays) {
  EXPECT_EQ(FramePosition(Point{101, 70}, kTitled), (Point{100, 50}));
  EXPECT_EQ(ContentPosition(Point{100, 50}, kTitled), (Point{101, 70}));
  EXPECT_EQ(FrameBox(Point{100, 50}, WindowSize{800, 600}, kTitled), (Rect{100, 50, 802, 625}));
}

TEST(PlaceWindow, OnTheDisplayThatShowsItFittedAndInReach) {
  // A 1920x1080 display with a 30-pixel panel at its foot, and a 1280x1024 one to its right.
  const DisplayArea displays[] = {
      {{0, 0, 1920, 1080}, {0, 0, 1920, 1050}},
      {{1920, 0, 1280, 1024}, {1920, 0, 1280, 1024}},
  };
  struct Case {
    const char* what;
    WindowSettings settings;
    int display;
    const char* size;
    Point frame_position;
    bool unseen;
  };
  const Case cases[] = {
      {"nothing kept: the first window, centred above the panel", {}, 0, "1224x918", {347, 53}, false},
      {"kept and in reach", {.width = 800, .height = 600, .position = Point{100, 50}}, 0, "800x600", {100, 50}, false},
      {"kept on the second display", {.width = 800, .height = 600, .position = Point{2000, 100}}, 1, "800x600",
       {2000, 100}, false},
      {"partly under the panel and over the edge: moved into reach on the display showing most",
       {.width = 800, .height = 600, .position = Point{1500, 700}}, 0, "800x600", {1118, 425}, false},
      {"where a third display was: centred on the first", {.width = 800, .height = 600, .position = Point{5000, 100}},
       0, "800x600", {559, 212}, true},
      {"too large: shrunk to the display, kept corner in reach", {.width = 4000, .height = 3000, .position = Point{0, 0}},
       0, "1366x1025", {0, 0}, false},
      {"a size asked for without a position: shrunk and centred", {.width = 4000, .height = 3000}, 0, "1366x1025",
       {276, 0}, false},
  };
  for (const Case& c : cases) {
    const WindowPlacement placement = PlaceWindow(c.settings, displays, kTitled);
    EXPECT_EQ(placement.display, c.display) << c.what;
    EXPECT_EQ(Shown(placement.size), c.size) << c.what;
    EXPECT_EQ(placement.frame_position, c.frame_position) << c.what;
    EXPECT_EQ(placement.position_unseen, c.unseen) << c.what;
    EXPECT_TRUE(WholeWindowReachable(FrameBox(placement.frame_position, placement.size, kTitled), displays)) << c.what;
  }
}

TEST(TakeWindowState, AWindowSeenAsItIsKeepsItsPlainSizeAndFramePosition) {
  // A window of 800x600 whose frame is at 100,50, then what the player and the window
  // manager do to it, one step after another.
  const WindowSettings start{.width = 800, .height = 600, .position = Point{100, 50}};
  struct Step {
    const char* what;
    WindowObservation seen;
    WindowSettings kept;
    bool f11_enters;  // what F11 would do next on a desktop with a window manager
  };
  const WindowSettings maximised{.maximised = true, .width = 800, .height = 600, .position = Point{100, 50}};
  const WindowSettings full{.fullscreen = true, .width = 800, .height = 600, .position = Point{100, 50}};
  const WindowSettings both{.fullscreen = true, .maximised = true, .width = 800, .height = 600, .position = Point{100, 50}};
  const Step steps[] = {
      {"as it opened: the frame's corner is kept, not the content's", {.content = {101, 70, 800, 600}, .frame = kTitled},
       start, true},
      {"maximised", {.maximised = true, .content = {1, 20, 1918, 1025}, .frame = kTitled}, maximised, true},
      {"restored", {.content = {101, 70, 800, 600}, .frame = kTitled}, start, true},
      {"full screen by the window manager", {.fullscreen = true, .content = {0, 0, 1920, 1080}}, full, false},
      {"maximised under it", {.fullscreen = true, .maximised = true, .content = {0, 0, 1920, 1080}}, both, false},
      {"leaving full screen to the maximised window", {.maximised = true, .content = {1, 20, 1918, 1025}, .frame = kTitled},
       maximised, true},
      {"minimised: nothing of its box is taken", {.minimised = true, .content = {0, 0, 1, 1}}, start, true},
      {"resized and moved", {.content = {301, 220, 640, 480}, .frame = kTitled},
       {.width = 640, .height = 480, .position = Point{300, 200}}, true},
  };
  WindowSettings kept = start;
  for (const Step& step : steps) {
    kept = TakeWindowState(kept, step.seen);
    EXPECT_EQ(kept, step.kept) << step.what;
    const FullscreenStep f11 = NextFullscreenStep(Desktop::X11WithWindowManager, kept.fullscreen);
    EXPECT_EQ(f11, (FullscreenStep{step.f11_enters, FullscreenMethod::AskWindowManager})) << step.what;
  }
  // Without a window manager the game covers the display itself; elsewhere the toolkit does.
  EXPECT_EQ(NextFullscreenStep(Desktop::X11WithoutWindowManager, true),
            (FullscreenStep{false, FullscreenMethod::CoverDisplay}));
  EXPECT_EQ(NextFullscreenStep(Desktop::Other, false), (FullscreenStep{true, FullscreenMethod::AskToolkit}));
}

TEST(SettingsRecorder, TheFirstWindowsSizeIsNotKeptUntilThePlayerChoosesOne) {
  const WindowSettings in_file{};  // nothing kept yet
  const WindowSettings at_start{.width = 1152, .height = 864, .position = Point{64, 80}};
  SettingsRecorder recorder(std::nullopt, in_file, at_start);
  EXPECT_EQ(recorder.Kept(at_start), in_file);
  WindowSettings maximised = at_start;
  maximised.maximised = true;
  EXPECT_EQ(recorder.Kept(maximised), (WindowSettings{.maximised = true}));
  EXPECT_EQ(recorder.Kept(WindowSettings{.width = 800, .height = 600, .position = Point{64, 80}}),
            (WindowSettings{.width = 800, .height = 600}));
}

}  // namespace
}  // namespace zerathon::testing
