// What the game answers for a command line that asks for no game (help, version, a
// refusal), and its exit status when that answer cannot be written.
#include "app/command_line_answer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"

namespace zerathon::testing {
namespace {

// What the game writes for a command line that asks for no game, and its exit status;
// output that cannot be written (a full device) is an error with a line on stderr.
TEST(CommandLine, AnswersAndTheirExitStatus) {
  struct Case {
    std::vector<std::string_view> arguments;
    bool full_device;  // standard output is /dev/full
    std::optional<int> status;
    std::string out;     // what the start of standard output holds
    std::string errors;  // what the start of standard error holds
  };
  const FilePlaces places{.settings = "/cfg/settings.ini", .save = "/data/savegame.dat"};
  const std::string usage = UsageText(places);
  const Case cases[] = {
      {{}, false, std::nullopt, "", ""},
      {{"--fullscreen"}, false, std::nullopt, "", ""},
      {{"--help"}, false, 0, usage, ""},
      {{"-h"}, false, 0, usage, ""},
      {{"--version"}, false, 0, VersionText(), ""},
      {{"-v"}, false, 0, VersionText(), ""},
      {{"--bogus"}, false, 2, "", "zerathon: unknown option \"--bogus\"\n" + usage},
      {{"--window-size", "100x100"}, false, 2, "",
       "zerathon: bad window size \"100x100\"; it takes WIDTHxHEIGHT, at least 256x192\n" + usage},
      {{"--help"}, true, 1, "", "zerathon: the help could not be written: No space left on device\n"},
      {{"-v"}, true, 1, "", "zerathon: the version could not be written: No space left on device\n"},
  };
  const auto contents = [](std::FILE* stream) {
    std::string text(1 << 16, '\0');
    std::rewind(stream);
    text.resize(std::fread(text.data(), 1, text.size(), stream));
    return text;
  };
  for (const Case& c : cases) {
    const std::string shown = c.arguments.empty() ? "(none)" : std::string(c.arguments.front());
    std::FILE* out = c.full_device ? std::fopen("/dev/full", "w") : std::tmpfile();
    std::FILE* errors = std::tmpfile();
    ASSERT_TRUE(out != nullptr && errors != nullptr);
    EXPECT_EQ(AnswerCommandLine(ParseCommandLine(c.arguments), places, out, errors), c.status) << shown;
    if (!c.full_device) {
      EXPECT_EQ(contents(out), c.out) << shown;
    }
    EXPECT_EQ(contents(errors), c.errors) << shown;
    std::fclose(out);
    std::fclose(errors);
  }
}

}  // namespace
}  // namespace zerathon::testing
