// The command line: what each form of each option does, what is refused, and how the
// choices lie over the kept settings for one run.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace zerathon::testing {
namespace {

using Action = CommandLine::Action;

TEST(CommandLine, OptionsAndRefusals) {
  struct Case {
    std::vector<std::string_view> arguments;
    Action action;
    std::optional<bool> fullscreen;
    std::optional<int> width;
    std::optional<ScalingMode> scaling;
    std::string_view refusal;
  };
  const Case cases[] = {
      {{}, Action::Play, {}, {}, {}, ""},
      {{"--fullscreen"}, Action::Play, true, {}, {}, ""},
      {{"--fullscreen", "--windowed"}, Action::Play, false, {}, {}, ""},
      {{"--window-size", "1280x800"}, Action::Play, {}, 1280, {}, ""},
      {{"--window-size=1280x800", "--scaling=integer"}, Action::Play, {}, 1280, ScalingMode::Integer, ""},
      {{"--scaling", "sharp"}, Action::Play, {}, {}, ScalingMode::Sharp, ""},
      {{"--help"}, Action::Help, {}, {}, {}, ""},
      {{"-h"}, Action::Help, {}, {}, {}, ""},
      {{"--version"}, Action::Version, {}, {}, {}, ""},
      {{"--full"}, Action::Refuse, {}, {}, {}, "unknown option \"--full\""},
      {{"savegame.dat"}, Action::Refuse, {}, {}, {}, "unknown option \"savegame.dat\""},
      {{"--window-size"}, Action::Refuse, {}, {}, {}, "option --window-size needs a value"},
      {{"--window-size", "1280*800"}, Action::Refuse, {}, {}, {}, "bad window size \"1280*800\""},
      {{"--window-size", "10x10"}, Action::Refuse, {}, {}, {}, "bad window size \"10x10\""},
      {{"--window-size", "-1280x800"}, Action::Refuse, {}, {}, {}, "bad window size \"-1280x800\""},
      {{"--scaling", "smooth"}, Action::Refuse, {}, {}, {}, "bad scaling \"smooth\""},
      {{"--scaling="}, Action::Refuse, {}, {}, {}, "bad scaling \"\""},
      {{"--fullscreen=yes"}, Action::Refuse, {}, {}, {}, "option --fullscreen takes no value"},
      {{"--help", "--bogus"}, Action::Refuse, {}, {}, {}, "unknown option \"--bogus\""},
      {{"--\x1b[2J"}, Action::Refuse, {}, {}, {}, "unknown option \"--?[2J\""},
  };
  for (const Case& c : cases) {
    const CommandLine command = ParseCommandLine(c.arguments);
    const std::string shown = c.arguments.empty() ? "(none)" : std::string(c.arguments.front());
    EXPECT_EQ(command.action, c.action) << shown;
    EXPECT_EQ(command.refusal, c.refusal) << shown;
    if (c.action != Action::Refuse) {
      EXPECT_EQ(command.fullscreen, c.fullscreen) << shown;
      EXPECT_EQ(command.window_size ? std::optional<int>(command.window_size->width) : std::nullopt, c.width) << shown;
      EXPECT_EQ(command.scaling, c.scaling) << shown;
    }
  }
}

TEST(CommandLine, ChoicesLieOverTheKeptSettingsForOneRun) {
  const WindowSettings kept{.fullscreen = true, .width = 900, .height = 700, .position = Point{3, 4}};
  const auto run = [&](std::vector<std::string_view> arguments) {
    return SettingsForRun(kept, ParseCommandLine(arguments));
  };
  EXPECT_EQ(run({}), kept);
  EXPECT_EQ(run({"--windowed"}), (WindowSettings{.width = 900, .height = 700, .position = Point{3, 4}}));
  // A size alone asks for a window of that size; with --fullscreen it is the size to return to.
  EXPECT_EQ(run({"--window-size", "800x600"}), (WindowSettings{.width = 800, .height = 600, .position = Point{3, 4}}));
  EXPECT_EQ(run({"--window-size", "800x600", "--fullscreen"}),
            (WindowSettings{.fullscreen = true, .width = 800, .height = 600, .position = Point{3, 4}}));
  EXPECT_EQ(run({"--scaling", "integer"}).scaling, ScalingMode::Integer);
  // A kept maximised window: --windowed and a size ask for a plain window, --fullscreen
  // keeps it maximised under the full screen.
  const WindowSettings maximised{.maximised = true, .width = 900, .height = 700};
  const auto over_maximised = [&](std::vector<std::string_view> arguments) {
    return SettingsForRun(maximised, ParseCommandLine(arguments));
  };
  EXPECT_FALSE(over_maximised({"--windowed"}).maximised);
  EXPECT_FALSE(over_maximised({"--window-size", "800x600"}).maximised);
  EXPECT_TRUE(over_maximised({"--fullscreen"}).maximised);
}

TEST(CommandLine, UsageNamesEveryOptionAndVersionTheGame) {
  for (std::string_view option : {"--fullscreen", "--windowed", "--window-size", "--scaling", "--help", "--version"}) {
    EXPECT_NE(UsageText().find(option), std::string::npos) << option;
  }
  EXPECT_EQ(VersionText().rfind("Zerathon ", 0), 0u);
}

}  // namespace
}  // namespace zerathon::testing
