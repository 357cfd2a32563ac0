// Zerathon: reads the command line and the kept window settings, then starts the
// screen manager with the title screen in the game's window.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/command_line_answer.h"
#include "app/game_catalog.h"
#include "app/program_name.h"
#include "app/save_path.h"
#include "app/sdl/game_window.h"
#include "app/settings_file.h"
#include "app/settings_recorder.h"
#include "campaign/linked_screens.h"
#include "framework/screen_manager.h"

namespace {

using zerathon::Tell;

// The kept settings, or the defaults with one line saying why.
zerathon::WindowSettings KeptSettings(const std::optional<std::filesystem::path>& file) {
  if (!file) {
    Tell("no home folder to keep the window settings in; the defaults are used");
    return {};
  }
  const zerathon::SettingsRead read = zerathon::ReadSettingsFile(*file);
  if (read.problem) Tell(file->string() + ": " + *read.problem);
  return read.settings;
}

}  // namespace

int main(int argc, char** argv) {
  // Everything about the command line is settled before any window opens.
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
  const zerathon::CommandLine command = zerathon::ParseCommandLine(arguments);
  const std::optional<std::filesystem::path> settings_file = zerathon::DefaultSettingsPath();
  const std::optional<std::filesystem::path> save_file = zerathon::UserSavePath();
  if (const std::optional<int> status =
          zerathon::AnswerCommandLine(command, {.settings = settings_file, .save = save_file}, stdout, stderr)) {
    return *status;
  }
  try {
    const zerathon::WindowSettings kept = KeptSettings(settings_file);
    const zerathon::ScreenCatalog catalog = zerathon::BuildGameCatalog({.save_file = save_file});
    // Closing the window only asks: the exit confirmation decides, as "Exit Zerathon" does.
    const auto ask_before_closing = [](zerathon::ScreenManager& screens) { screens.Show(zerathon::Form2); };
    zerathon::sdl::GameWindow window(*catalog.Find(zerathon::Form1), zerathon::SettingsForRun(kept, command),
                                     ask_before_closing);
    // A kept position that no display shows leaves the file when it is next written.
    zerathon::WindowSettings in_file = kept;
    if (window.KeptPositionUnseen()) in_file.position.reset();
    zerathon::SettingsRecorder recorder(settings_file, in_file, window.Settings());
    window.OnSettingsChanged([&recorder](const zerathon::WindowSettings& now) {
      if (const std::optional<std::string> failure = recorder.Record(now)) Tell(*failure);
    });
    zerathon::ScreenManager screens(catalog);
    screens.Show(zerathon::Form1);
    const int status = window.Run(screens);
    // The exit confirmation ends the program at once, with nothing to save. Tearing the
    // window down would let SDL's X11 backend report its own last wake-up message, sent
    // to the window being destroyed, as an X error that ends the process with status 1;
    // the system reclaims the window and everything else.
    std::fflush(nullptr);
    std::_Exit(status);
  } catch (const std::exception& e) {
    Tell(e.what());
    return 1;
  }
}
