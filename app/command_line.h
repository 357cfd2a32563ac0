#pragma once
// The game's command line: window choices for this run only, --help and --version.
// It reads the arguments and says what to do; it opens nothing and prints nothing.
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

// The usage text, for --help and after a refusal.
std::string UsageText();
std::string VersionText();

// The settings for this run: the kept ones with the command line's choices over them.
// A size alone means a window of that size.
WindowSettings SettingsForRun(const WindowSettings& kept, const CommandLine& command);

}  // namespace zerathon
