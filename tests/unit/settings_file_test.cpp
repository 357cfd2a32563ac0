// settings.ini: its text read and written, every kind of broken file giving the
// defaults and one line, the atomic write, what the game keeps across a run, and
// kept positions that no display shows any more.
#include "app/settings_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "app/settings_recorder.h"
#include "app/window_placement.h"
#include "tests/support/test_files.h"

namespace zerathon::testing {
namespace {

namespace fs = std::filesystem;

WindowSettings Windowed(int width, int height, std::optional<Point> position = std::nullopt) {
  return WindowSettings{.fullscreen = false, .width = width, .height = height, .position = position};
}

TEST(SettingsText, ReadsWhatItWritesAndToleratesTheUsualSpellings) {
  const WindowSettings kept[] = {
      WindowSettings{},
      WindowSettings{.fullscreen = true, .width = 1600, .height = 900, .position = Point{-1280, 40},
                     .scaling = ScalingMode::Integer},
      Windowed(256, 192, Point{0, 0}),
      WindowSettings{.maximised = true, .width = 800, .height = 600, .position = Point{20, 10}},
  };
  for (const WindowSettings& settings : kept) {
    const SettingsRead read = ParseSettings(SettingsText(settings));
    EXPECT_EQ(read.settings, settings) << SettingsText(settings);
    EXPECT_FALSE(read.problem) << *read.problem;
  }
  const SettingsRead loose = ParseSettings("; a comment\r\n\n  size=800x600  \r\nmode =fullscreen\nposition = 10 , -20");
  EXPECT_EQ(loose.settings, (WindowSettings{.fullscreen = true, .width = 800, .height = 600, .position = Point{10, -20}}));
  EXPECT_FALSE(loose.problem);
}

// A file a person may have edited: a byte-order mark, comments, lines and sections the
// game does not know. Only a bad value of a known setting gives that setting its default;
// everything else is skipped, and all of it is told in one line.
TEST(SettingsText, EditedFilesKeepEveryGoodSettingAndTellWhatWasSkipped) {
  struct Case {
    const char* text;
    WindowSettings settings;
    const char* problem;  // "" for none
  };
  WindowSettings integer_800 = Windowed(800, 600);
  integer_800.scaling = ScalingMode::Integer;
  const WindowSettings full_800{.fullscreen = true, .width = 800, .height = 600};
  const Case cases[] = {
      {"", WindowSettings{}, ""},
      // Bad values of known settings.
      {"size = 800x600\nmode = sideways\n", Windowed(800, 600),
       "line 2: \"sideways\" is not a mode (fullscreen, maximised or windowed); it is at its default"},
      {"size = 800x600\nsize = huge\n", WindowSettings{},
       "line 2: \"huge\" is not a size (WIDTHxHEIGHT, at least 256x192); it is at its default"},
      {"size = 100x100\n", WindowSettings{},
       "line 1: \"100x100\" is not a size (WIDTHxHEIGHT, at least 256x192); it is at its default"},
      {"size = 1166x186\n", WindowSettings{},
       "line 1: \"1166x186\" is not a size (WIDTHxHEIGHT, at least 256x192); it is at its default"},
      {"size = 99999999999x600\n", WindowSettings{},
       "line 1: \"99999999999x600\" is not a size (WIDTHxHEIGHT, at least 256x192); it is at its default"},
      {"size = +800x600\n", WindowSettings{},
       "line 1: \"+800x600\" is not a size (WIDTHxHEIGHT, at least 256x192); it is at its default"},
      {"position = 3,\n", WindowSettings{}, "line 1: \"3,\" is not a position (X,Y or centred); it is at its default"},
      {"position = 1,2,3\n", WindowSettings{},
       "line 1: \"1,2,3\" is not a position (X,Y or centred); it is at its default"},
      {"scaling = Sharp\nmode = x\n", WindowSettings{},
       "line 1: \"Sharp\" is not a scaling (sharp or integer); it is at its default (and 1 more)"},
      {"mode = # fullscreen\nsize = 800x600\n", Windowed(800, 600),
       "line 1: \"\" is not a mode (fullscreen, maximised or windowed); it is at its default"},
      // Lines the game does not know are skipped; the rest of the file holds.
      {"colour = red\nsize = 800x600\n", Windowed(800, 600), "line 1: no setting is called \"colour\"; it is ignored"},
      {"size = 800x600\nfullscreen\nmode = fullscreen\n", full_800,
       "line 2: \"fullscreen\" is not a setting; it is ignored"},
      {"size = 800x600\n\x01\xff\n", Windowed(800, 600), "line 2: \"??\" is not a setting; it is ignored"},
      {"[window]\nsize = 800x600\n[extra]\nsize = 1x1\nmode = fullscreen\n[window]\nscaling = integer\n", integer_800,
       "line 3: [extra] is no section of the game's; it is ignored"},
      {"[Window]\nsize = 800x600\n[extra]\n", WindowSettings{},
       "line 1: [Window] is no section of the game's; it is ignored (and 1 more)"},
      // A byte-order mark and comments, on their own lines and after values.
      {"\xEF\xBB\xBF[window]\nsize = 800x600\n", Windowed(800, 600), ""},
      {"\xEF\xBB\xBFsize = 800x600", Windowed(800, 600), ""},
      {"# mine\n[window]  # the window\nmode = fullscreen   # or windowed\r\nsize=800x600;the size\n; size = 1x1\n",
       full_800, ""},
      {"mode = maximised\nsize = 800x600\n", WindowSettings{.maximised = true, .width = 800, .height = 600}, ""},
  };
  for (const Case& c : cases) {
    const SettingsRead read = ParseSettings(c.text);
    EXPECT_EQ(read.settings, c.settings) << c.text;
    EXPECT_EQ(read.problem.value_or(""), c.problem) << c.text;
  }
}

// The README's example, copied as it is written, gives exactly what it shows.
TEST(SettingsText, TheReadmesExampleReadsAsItSays) {
  const std::string readme = ReadFile(fs::path(ZERATHON_SOURCE_DIR) / "README.md");
  const std::size_t start = readme.find("```ini\n");
  ASSERT_NE(start, std::string::npos) << "the README has no settings example";
  const std::size_t end = readme.find("```", start + 7);
  ASSERT_NE(end, std::string::npos);
  const SettingsRead read = ParseSettings(readme.substr(start + 7, end - start - 7));
  EXPECT_FALSE(read.problem) << *read.problem;
  EXPECT_EQ(read.settings, Windowed(1280, 960, Point{100, 50}));
}

// The game never writes a value it would refuse to read: sizes and positions the window
// system gave beyond the limits are written at the nearest ones the file takes.
TEST(SettingsText, WhatIsWrittenIsAlwaysReadBackWithinTheLimits) {
  struct Case {
    WindowSettings window;
    WindowSettings written;
  };
  const Case cases[] = {
      {Windowed(1166, 186), Windowed(1166, 192)},
      {Windowed(100, 50, Point{-5, 7}), Windowed(256, 192, Point{-5, 7})},
      {Windowed(40000, 0), Windowed(16384, 192)},
      {Windowed(800, 600, Point{-(1 << 30), 1 << 30}), Windowed(800, 600, Point{-(1 << 20), 1 << 20})},
  };
  for (const Case& c : cases) {
    const SettingsRead read = ParseSettings(SettingsText(c.window));
    EXPECT_FALSE(read.problem) << SettingsText(c.window);
    EXPECT_EQ(read.settings, c.written) << SettingsText(c.window);
  }
}

TEST(SettingsText, AHugeValueIsShownShortInItsLine) {
  const SettingsRead read = ParseSettings("mode = " + std::string(100000, 'x'));
  ASSERT_TRUE(read.problem);
  EXPECT_LT(read.problem->size(), 140u);
  EXPECT_EQ(read.settings, WindowSettings{});
}

TEST(SettingsPath, FollowsTheXdgRules) {
  EXPECT_EQ(SettingsPathFor("/cfg", "/home/kay"), fs::path("/cfg/zerathon/settings.ini"));
  EXPECT_EQ(SettingsPathFor(nullptr, "/home/kay"), fs::path("/home/kay/.config/zerathon/settings.ini"));
  EXPECT_EQ(SettingsPathFor("relative", "/home/kay"), fs::path("/home/kay/.config/zerathon/settings.ini"));
  EXPECT_EQ(SettingsPathFor("", nullptr), std::nullopt);
}

class SettingsFileTest : public ::testing::Test {
 protected:
  SettingsFileTest() : folder(FreshTestFolder("zerathon_settings_")), file(folder / "zerathon" / "settings.ini") {}
  ~SettingsFileTest() override { RemoveTestFolder(folder); }

  fs::path folder;
  fs::path file;
};

TEST_F(SettingsFileTest, BrokenFilesGiveTheDefaultsAndOneLine) {
  // Every first start: no file and nothing to say.
  EXPECT_EQ(ReadSettingsFile(file).settings, WindowSettings{});
  EXPECT_FALSE(ReadSettingsFile(file).problem);
  fs::create_directories(file.parent_path());
  EXPECT_FALSE(ReadSettingsFile(file).problem);

  const auto expect_problem = [&](const char* what, std::string_view start) {
    const SettingsRead read = ReadSettingsFile(file);
    EXPECT_EQ(read.settings, WindowSettings{}) << what;
    EXPECT_TRUE(read.problem.value_or("").starts_with(start)) << what << ": " << read.problem.value_or("(none)");
  };
  WriteFile(file, "size = 800x600\n" + std::string(70000, '#'));
  expect_problem("oversized", "is too large");

  fs::remove(file);
  fs::create_directory(file);
  expect_problem("a folder", "not a plain file");

  // A pipe in its place would make a plain read wait forever.
  fs::remove(file);
  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  expect_problem("a pipe", "not a plain file");

  // What cannot be read is said so, never taken for a first start.
  fs::remove(file);
  fs::create_symlink(file.filename(), file);
  expect_problem("a link to itself", "cannot be read (");
  fs::remove(file);
  if (geteuid() != 0) {  // permission bits do not stop root
    WriteFile(file, "size = 800x600\n");
    fs::permissions(file, fs::perms::none);
    expect_problem("a file of mode 000", "cannot be read (Permission denied)");
    fs::permissions(file, fs::perms::owner_read);
    fs::permissions(file.parent_path(), fs::perms::none);
    expect_problem("in a folder of mode 000", "cannot be read (Permission denied)");
    fs::permissions(file.parent_path(), fs::perms::owner_all);
  }
}

TEST_F(SettingsFileTest, WritingReplacesTheFileWholeAndLeavesNoTemporaryFile) {
  const WindowSettings first = Windowed(800, 600, Point{5, 6});
  ASSERT_TRUE(WriteSettingsFile(file, first));  // creates the folder
  const WindowSettings second{.fullscreen = true, .width = 1280, .height = 720, .scaling = ScalingMode::Integer};
  ASSERT_TRUE(WriteSettingsFile(file, second));
  EXPECT_EQ(ReadSettingsFile(file).settings, second);
  EXPECT_FALSE(ReadSettingsFile(file).problem);
  EXPECT_EQ(FolderEntries(file.parent_path()), std::vector<std::string>{"settings.ini"});
  // A temporary file left by a copy that died on the way does not stop the next write,
  // and goes with it.
  const std::string leftover = file.filename().string() + ".tmp.999999999.0";
  WriteFile(file.parent_path() / leftover, "stale");
  EXPECT_TRUE(WriteSettingsFile(file, first));
  EXPECT_EQ(ReadSettingsFile(file).settings, first);
  EXPECT_EQ(FolderEntries(file.parent_path()), std::vector<std::string>{"settings.ini"});
}

// A write that the system refuses half-way, as on a full disk: the file size limit
// stops the temporary file after a few bytes.
TEST_F(SettingsFileTest, AFailedWriteKeepsTheOldFileAndNoTemporaryFile) {
  ASSERT_TRUE(WriteSettingsFile(file, Windowed(800, 600)));
  const bool written = WithFileSizeLimit(16, [&] { return WriteSettingsFile(file, Windowed(900, 700)); });

  EXPECT_FALSE(written);
  EXPECT_EQ(ReadSettingsFile(file).settings, Windowed(800, 600));
  EXPECT_EQ(FolderEntries(file.parent_path()), std::vector<std::string>{"settings.ini"});
}

TEST(SettingsRecorder, OnlyWhatThePlayerChangedReplacesTheFilesSettings) {
  // The file says a 900x700 window at 40,30; this run opened full screen with integer
  // scaling from the command line.
  const WindowSettings in_file = Windowed(900, 700, Point{40, 30});
  const WindowSettings at_start{.fullscreen = true, .width = 900, .height = 700, .position = Point{40, 30},
                                .scaling = ScalingMode::Integer};
  struct Case {
    const char* what;
    std::vector<WindowSettings> steps;  // the window after each change
    WindowSettings kept;
  };
  WindowSettings windowed = at_start;
  windowed.fullscreen = false;
  WindowSettings moved = windowed;
  moved.position = Point{0, 0};
  WindowSettings resized = at_start;
  resized.width = 1000;
  resized.height = 750;
  WindowSettings full_again = moved;
  full_again.fullscreen = true;
  const Case cases[] = {
      {"nothing changed", {at_start}, in_file},
      {"F11 to a window", {windowed}, in_file},
      {"resized while full screen", {resized}, Windowed(1000, 750, Point{40, 30})},
      // Full screen again: the player's last choice, though the run also began so.
      {"to a window, moved, full screen again", {windowed, moved, full_again},
       WindowSettings{.fullscreen = true, .width = 900, .height = 700, .position = Point{0, 0}}},
  };
  for (const Case& c : cases) {
    SettingsRecorder recorder(std::nullopt, in_file, at_start);
    WindowSettings kept;
    for (const WindowSettings& step : c.steps) kept = recorder.Kept(step);
    EXPECT_EQ(kept, c.kept) << c.what;
  }
}

TEST_F(SettingsFileTest, TheRecorderWritesOnlyWhenWhatIsKeptChanges) {
  const WindowSettings in_file = Windowed(900, 700);
  const WindowSettings at_start = Windowed(900, 700, Point{62, 34});
  SettingsRecorder recorder(file, in_file, at_start);
  EXPECT_FALSE(recorder.Record(at_start));
  EXPECT_FALSE(fs::exists(file));
  const WindowSettings resized = Windowed(800, 640, Point{62, 34});
  EXPECT_FALSE(recorder.Record(resized));
  EXPECT_EQ(ReadSettingsFile(file).settings, Windowed(800, 640));
  WindowSettings full = resized;
  full.fullscreen = true;
  EXPECT_FALSE(recorder.Record(full));
  EXPECT_EQ(ReadSettingsFile(file).settings, (WindowSettings{.fullscreen = true, .width = 800, .height = 640}));

  // A folder that cannot be made: one line the first time, then quiet.
  fs::path blocked = folder / "blocked";
  WriteFile(blocked, "a file where the folder should be");
  SettingsRecorder refused(blocked / "settings.ini", in_file, at_start);
  EXPECT_TRUE(refused.Record(resized));
  EXPECT_FALSE(refused.Record(full));
}

TEST(WindowPlacement, APositionOffEveryDisplayIsNotSeen) {
  const Rect two_displays[] = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
  struct Case {
    std::optional<Point> position;
    bool seen;
  };
  const Case cases[] = {
      {std::nullopt, true},
      {Point{100, 100}, true},
      {Point{2500, 900}, true},    // on the second display
      {Point{-990, -730}, true},   // 34x38 of it on the first display
      {Point{-1000, 100}, false},  // only 24 pixels showing
      {Point{3300, 100}, false},   // where a third display used to be
      {Point{0, 1080}, false},     // below the first display, beside the second's foot
  };
  for (const Case& c : cases) {
    WindowSettings settings = Windowed(1024, 768, c.position);
    EXPECT_EQ(PositionIsSeen(settings, two_displays), c.seen) << (c.position ? c.position->x : -1);
  }
  EXPECT_FALSE(PositionIsSeen(Windowed(1024, 768, Point{0, 0}), {}));
}

}  // namespace
}  // namespace zerathon::testing
