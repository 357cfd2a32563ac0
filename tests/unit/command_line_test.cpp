// The command line: what each form of each option does, what is refused, and how the
// choices lie over the kept settings for one run.
#include "app/command_line.h"
#include "app/command_line_answer.h"
#include "app/window_setting_table.h"
#include "app/window_settings_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace zerathon::testing {
namespace {

using Action = CommandLine::Action;

// Each case parses one argument list and checks the action, the refusal text and which window
// choices were recorded. A later option overrides an earlier one, so --fullscreen then --windowed
// ends windowed, and a help request after a size still keeps the size.
TEST(CommandLine, OptionsAndRefusals) {
  struct Case {
    std::vector<std::string_view> arguments;
    Action action;
    std::optional<bool> fullscreen;
    std::optional<int> width;
    std::optional<ScalingMode> scaling;
    std::string_view refusal;
  };
  // A value may follow its option as the next argument or after '='. A refusal wins over an
  // earlier help request. A refusal quotes the argument with control characters replaced, so the
  // escape byte in the last case shows as '?'.
  const Case cases[] = {
      {{}, Action::Play, {}, {}, {}, ""},
      {{"--fullscreen"}, Action::Play, true, {}, {}, ""},
      {{"--fullscreen", "--windowed"}, Action::Play, false, {}, {}, ""},
      // A size chooses a window too, unless full screen is asked for as well.
      {{"--window-size", "1280x800"}, Action::Play, false, 1280, {}, ""},
      {{"--window-size=1280x800", "--scaling=integer"}, Action::Play, false, 1280, ScalingMode::Integer, ""},
      {{"--fullscreen", "--window-size=1280x800"}, Action::Play, true, 1280, {}, ""},
      {{"--scaling", "sharp"}, Action::Play, {}, {}, ScalingMode::Sharp, ""},
      {{"--help"}, Action::Help, {}, {}, {}, ""},
      {{"-h"}, Action::Help, {}, {}, {}, ""},
      {{"--version"}, Action::Version, {}, {}, {}, ""},
      {{"-v"}, Action::Version, {}, {}, {}, ""},
      {{"--window-size", "1280x800", "-h"}, Action::Help, false, 1280, {}, ""},
      {{"-v=1"}, Action::Refuse, {}, {}, {}, "unknown option \"-v=1\""},
      {{"--help=all"}, Action::Refuse, {}, {}, {}, "option --help takes no value"},
      {{"-f"}, Action::Refuse, {}, {}, {}, "unknown option \"-f\""},
      {{"--full"}, Action::Refuse, {}, {}, {}, "unknown option \"--full\""},
      {{"savegame.dat"}, Action::Refuse, {}, {}, {}, "unknown option \"savegame.dat\""},
      {{"--window-size"}, Action::Refuse, {}, {}, {}, "option --window-size needs a value"},
      {{"--window-size", "1280*800"}, Action::Refuse, {}, {}, {}, "bad window size \"1280*800\"; it takes WIDTHxHEIGHT, at least 256x192"},
      {{"--window-size", "10x10"}, Action::Refuse, {}, {}, {}, "bad window size \"10x10\"; it takes WIDTHxHEIGHT, at least 256x192"},
      {{"--window-size", "-1280x800"}, Action::Refuse, {}, {}, {}, "bad window size \"-1280x800\"; it takes WIDTHxHEIGHT, at least 256x192"},
      {{"--scaling", "smooth"}, Action::Refuse, {}, {}, {}, "bad scaling \"smooth\"; it takes sharp or integer"},
      {{"--scaling="}, Action::Refuse, {}, {}, {}, "bad scaling \"\"; it takes sharp or integer"},
      {{"--fullscreen=yes"}, Action::Refuse, {}, {}, {}, "option --fullscreen takes no value"},
      {{"--help", "--bogus"}, Action::Refuse, {}, {}, {}, "unknown option \"--bogus\""},
      {{"--\x1b[2J"}, Action::Refuse, {}, {}, {}, "unknown option \"--?[2J\""},
  };
  for (const Case& c : cases) {
    const CommandLine command = ParseCommandLine(c.arguments);
    // Only the first argument labels a failing case.
    const std::string shown = c.arguments.empty() ? "(none)" : std::string(c.arguments.front());
    EXPECT_EQ(command.action, c.action) << shown;
    EXPECT_EQ(command.refusal, c.refusal) << shown;
    // A refused line is checked only for its action and refusal text; its choices are not
    // compared.
    if (c.action != Action::Refuse) {
      // Wraps a value in an optional that stays empty unless the command records that key as
      // chosen, so a default left in command.chosen counts as no choice.
      const auto chosen = [&](std::string_view key, auto value) {
        return command.Chose(key) ? std::optional(value) : std::nullopt;
      };
      EXPECT_EQ(chosen("mode", command.chosen.fullscreen), c.fullscreen) << shown;
      EXPECT_EQ(chosen("size", command.chosen.width), c.width) << shown;
      EXPECT_EQ(chosen("scaling", command.chosen.scaling), c.scaling) << shown;
      // No option sets the window position, so the command line never claims it.
      EXPECT_FALSE(command.Chose("position")) << shown;
    }
  }
}

// SettingsForRun starts from the kept settings and replaces only what the command line chose; the
// kept position survives in every case here.
TEST(CommandLine, ChoicesLieOverTheKeptSettingsForOneRun) {
  const WindowSettings kept{.fullscreen = true, .width = 900, .height = 700, .position = Point{3, 4}};
  const auto run = [&](std::vector<std::string_view> arguments) {
    return SettingsForRun(kept, ParseCommandLine(arguments));
  };
  EXPECT_EQ(run({}), kept);
  // --windowed clears full screen but keeps the kept size and position.
  EXPECT_EQ(run({"--windowed"}), (WindowSettings{.width = 900, .height = 700, .position = Point{3, 4}}));
  // A size alone asks for a window of that size; with --fullscreen it is the size to return to.
  EXPECT_EQ(run({"--window-size", "800x600"}), (WindowSettings{.width = 800, .height = 600, .position = Point{3, 4}}));
  // Here the size comes before --fullscreen, and both apply.
  EXPECT_EQ(run({"--window-size", "800x600", "--fullscreen"}),
            (WindowSettings{.fullscreen = true, .width = 800, .height = 600, .position = Point{3, 4}}));
  EXPECT_EQ(run({"--scaling", "integer"}).scaling, ScalingMode::Integer);
  // A kept maximised window: --windowed and a size ask for a plain window, --fullscreen
  // keeps it maximised under the full screen.
  const WindowSettings maximised{.maximised = true, .width = 900, .height = 700};
  // Checks how each choice of mode treats a kept maximised flag.
  const auto over_maximised = [&](std::vector<std::string_view> arguments) {
    return SettingsForRun(maximised, ParseCommandLine(arguments));
  };
  EXPECT_FALSE(over_maximised({"--windowed"}).maximised);
  EXPECT_FALSE(over_maximised({"--window-size", "800x600"}).maximised);
  EXPECT_TRUE(over_maximised({"--fullscreen"}).maximised);
}

// The option names come from the setting table plus help and version, so a row added to the table
// must also reach the usage text.
TEST(CommandLine, UsageNamesEveryOptionAndVersionTheGame) {
  std::vector<std::string_view> options = {"-h, --help", "-v, --version"};
  for (const WindowSettingRow& row : WindowSettingRows()) {
    for (const WindowSettingOption& option : row.options) options.push_back(option.name);
  }
  // At least six names means the table gave at least four options, so an empty or shrunken table
  // cannot pass by checking next to nothing.
  EXPECT_GE(options.size(), 6u);
  const std::string usage = UsageText({});
  for (std::string_view option : options) EXPECT_NE(usage.find(option), std::string::npos) << option;
  // rfind from position 0 checks that the version text starts with the game's name.
  EXPECT_EQ(VersionText().rfind("Zerathon ", 0), 0u);
}

// UsageText is given the file places and prints each one on its own line after a padded label.
TEST(CommandLine, UsageSaysWhatTheGameIsItsSmallestWindowAndWhereItsFilesAre) {
  const std::string usage =
      UsageText({.settings = "/cfg/zerathon/settings.ini", .save = "/data/zerathon/savegame.dat"});
  // Built from the same minimum constants and formatter, so this check follows any change to the
  // smallest size.
  const std::string smallest = "at least " + WindowSizeText(kMinimumWindowWidth, kMinimumWindowHeight);
  for (std::string_view part : {std::string_view("Usage: zerathon [OPTION]...\nZerathon, a single-player space strategy game"),
                                std::string_view(smallest), std::string_view("settings  /cfg/zerathon/settings.ini\n"),
                                std::string_view("save      /data/zerathon/savegame.dat\n"),
                                std::string_view("man zerathon")}) {
    // Printing the whole usage on failure shows which part is missing.
    EXPECT_NE(usage.find(part), std::string::npos) << part << "\nin:\n" << usage;
  }
  // With default places, the settings line says there is no home folder.
  EXPECT_NE(UsageText({}).find("settings  none: there is no home folder"), std::string::npos);
}

// The manual page and the README keep up with the table: every setting's key and every
// option is described in both, with the smallest window size.
TEST(CommandLine, TheManualAndTheReadmeNameEverySettingAndOption) {
  // ZERATHON_SOURCE_DIR must name the source tree. A file that cannot be opened reads as an empty
  // string, which the asserts below catch.
  const auto read = [](const char* file) {
    std::ifstream in(std::string(ZERATHON_SOURCE_DIR) + "/" + file);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  const std::string manual = read("packaging/zerathon.6");
  const std::string readme = read("README.md");
  ASSERT_FALSE(manual.empty());
  ASSERT_FALSE(readme.empty());
  // The manual page writes a minus sign as "\-".
  const auto in_manual = [](std::string_view text) {
    std::string escaped;
    // Every '-' becomes a backslash and a minus, so "--help" is searched as "\-\-help".
    for (const char c : text) escaped += c == '-' ? std::string("\\-") : std::string(1, c);
    return escaped;
  };
  std::vector<std::string> manual_words = {in_manual("-h"), in_manual("--help"), in_manual("-v"),
                                           in_manual("--version")};
  std::vector<std::string> readme_words = {"-h | --help", "-v | --version"};
  for (const WindowSettingRow& row : WindowSettingRows()) {
    // In the manual, each key must follow ".B " and end its line. In the README, it must start a
    // line and be followed by " = ".
    manual_words.push_back(".B " + std::string(row.key) + "\n");
    readme_words.push_back("\n" + std::string(row.key) + " = ");
    for (const WindowSettingOption& option : row.options) {
      manual_words.push_back(in_manual(option.name));
      readme_words.push_back(std::string(option.name));
    }
  }
  // The smallest size must appear in both files exactly as WindowSizeText writes it.
  const std::string smallest = WindowSizeText(kMinimumWindowWidth, kMinimumWindowHeight);
  manual_words.push_back(smallest);
  readme_words.push_back(smallest);
  for (const std::string& word : manual_words) EXPECT_NE(manual.find(word), std::string::npos) << word;
  for (const std::string& word : readme_words) EXPECT_NE(readme.find(word), std::string::npos) << word;
}

}  // namespace
}  // namespace zerathon::testing
