#pragma once
// settings.ini, the window settings kept between runs: where it lives, its text, and
// reading and writing it. A person may have edited it: comments, a byte-order mark and
// lines the game does not know are taken in stride, and whatever is wrong gives one
// line for the player and never stops the game. It does not touch any window.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/window_settings.h"

namespace zerathon {

// $XDG_CONFIG_HOME/zerathon/settings.ini, or ~/.config/zerathon/settings.ini.
std::optional<std::filesystem::path> SettingsPathFor(const char* xdg_config_home, const char* home);
std::optional<std::filesystem::path> DefaultSettingsPath();

struct SettingsRead {
  WindowSettings settings;
  // What was wrong, as one line without the program's name; none when all was well.
  std::optional<std::string> problem;
};

// The file's text. A line that is no setting, an unknown name and a section other than
// [window] with its lines are skipped; a bad value gives that setting its default.
SettingsRead ParseSettings(std::string_view text);
// The text for these settings, every value brought within what ParseSettings takes.
std::string SettingsText(const WindowSettings& settings);

// Reads the file. A missing one gives the defaults and no problem (every first start
// has none); an unreadable, oversized or malformed one gives the defaults and a problem.
SettingsRead ReadSettingsFile(const std::filesystem::path& file);
// Replaces the file atomically, creating its folder. False when that failed; the old
// file is then unchanged.
bool WriteSettingsFile(const std::filesystem::path& file, const WindowSettings& settings);

}  // namespace zerathon
