#pragma once
// The game's command line: window choices for this run only, --help and --version.
// It reads the arguments and says what to do, and gives the usage text; it opens
// nothing and prints nothing.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/window_settings.h"

namespace zerathon {

struct CommandLine {
  enum class Action { Play, Help, Version, Refuse };
  Action action = Action::Play;
  std::string refusal;  // for Refuse: what was wrong, as one line
  // The window settings the options chose for this run: their values in `chosen`, and
  // their keys (as settings.ini names them) in `chosen_keys`.
  WindowSettings chosen;
  std::vector<std::string_view> chosen_keys;

  bool Chose(std::string_view key) const;
};

// The arguments after the program's name. Later choices of the same setting win.
CommandLine ParseCommandLine(std::span<const std::string_view> arguments);

// Where the player's files are, for the usage text: each path, or none when there is
// no home folder to keep it in.
struct FilePlaces {
  std::optional<std::filesystem::path> settings;
  std::optional<std::filesystem::path> save;
};

// The usage text, for --help and after a refusal: what the game is, every option, the
// smallest window, and where the files and the manual are.
std::string UsageText(const FilePlaces& places);
std::string VersionText();

// The settings for this run: the kept ones with the command line's choices over them.
// A size alone means a window of that size.
WindowSettings SettingsForRun(const WindowSettings& kept, const CommandLine& command);

}  // namespace zerathon
