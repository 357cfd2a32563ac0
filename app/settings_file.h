#pragma once
// settings.ini, the window settings kept between runs: where it lives, its text, and
// reading and writing it. Whatever is wrong with the file gives the defaults and one
// line for the player; it never stops the game. It does not touch any window.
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

// The file's text. A line that is no setting makes every setting its default; an
// unknown name is skipped and a bad value gives that setting its default.
SettingsRead ParseSettings(std::string_view text);
std::string SettingsText(const WindowSettings& settings);

// Reads the file; a missing, unreadable, oversized or malformed one gives the defaults.
SettingsRead ReadSettingsFile(const std::filesystem::path& file);
// Replaces the file atomically, creating its folder. False when that failed; the old
// file is then unchanged.
bool WriteSettingsFile(const std::filesystem::path& file, const WindowSettings& settings);

}  // namespace zerathon
