#include "app/settings_file.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>
#include <tuple>
#include <vector>

#include "app/program_name.h"
#include "app/window_settings_text.h"
#include "campaign/save_file_writer.h"
#include "framework/user_folder.h"

namespace zerathon {
namespace {

// Far more than any settings file the game writes; a larger one is not read.
constexpr std::size_t kLargestFile = 64 * 1024;

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Positions far off any display are refused with the rest of the bad values.
constexpr int kFarthestPosition = 1 << 20;

std::optional<Point> ParsePosition(std::string_view text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const auto x = ParseWholeNumber(Trimmed(text.substr(0, comma)), -kFarthestPosition, kFarthestPosition);
  const auto y = ParseWholeNumber(Trimmed(text.substr(comma + 1)), -kFarthestPosition, kFarthestPosition);
  if (!x || !y) return std::nullopt;
  return Point{*x, *y};
}

// Applies one setting; false when the value is not one the setting takes.
bool ApplySetting(std::string_view name, std::string_view value, WindowSettings& settings) {
  if (name == "mode") {
    if (value != "fullscreen" && value != "windowed") return false;
    settings.fullscreen = value == "fullscreen";
  } else if (name == "size") {
    const std::optional<WindowSize> size = ParseWindowSize(value);
    if (!size) return false;
    settings.width = size->width;
    settings.height = size->height;
  } else if (name == "position") {
    if (value == "centred") {
      settings.position.reset();
      return true;
    }
    const std::optional<Point> position = ParsePosition(value);
    if (!position) return false;
    settings.position = position;
  } else if (name == "scaling") {
    const std::optional<ScalingMode> mode = ParseScalingMode(value);
    if (!mode) return false;
    settings.scaling = *mode;
  }
  return true;
}

// Gives one setting its default, whatever an earlier line of the file said.
void ResetSetting(std::string_view name, WindowSettings& settings) {
  const WindowSettings defaults;
  if (name == "mode") settings.fullscreen = defaults.fullscreen;
  if (name == "size") std::tie(settings.width, settings.height) = std::tie(defaults.width, defaults.height);
  if (name == "position") settings.position = defaults.position;
  if (name == "scaling") settings.scaling = defaults.scaling;
}

bool KnownSetting(std::string_view name) {
  return name == "mode" || name == "size" || name == "position" || name == "scaling";
}

}  // namespace

std::optional<std::filesystem::path> SettingsPathFor(const char* xdg_config_home, const char* home) {
  return UserFilePath(xdg_config_home, home, ".config", kProgramName, "settings.ini");
}

std::optional<std::filesystem::path> DefaultSettingsPath() {
  return SettingsPathFor(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

SettingsRead ParseSettings(std::string_view text) {
  SettingsRead read;
  std::vector<std::string> problems;
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = Trimmed(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++number;
    const std::string where = "line " + std::to_string(number) + ": ";
    if (line.empty() || line.starts_with('#') || line.starts_with(';') || line == "[window]") continue;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      return SettingsRead{{}, where + "\"" + PrintableExcerpt(line) + "\" is not a setting; every setting is at its default"};
    }
    const std::string_view name = Trimmed(line.substr(0, equals));
    const std::string_view value = Trimmed(line.substr(equals + 1));
    if (!KnownSetting(name)) {
      problems.push_back(where + "no setting is called \"" + PrintableExcerpt(name) + "\"");
    } else if (!ApplySetting(name, value, read.settings)) {
      ResetSetting(name, read.settings);
      problems.push_back(where + "\"" + PrintableExcerpt(value) + "\" is not a " + std::string(name) +
                         "; it is at its default");
    }
  }
  if (!problems.empty()) {
    read.problem = problems.front();
    if (problems.size() > 1) *read.problem += " (and " + std::to_string(problems.size() - 1) + " more)";
  }
  return read;
}

std::string SettingsText(const WindowSettings& settings) {
  std::string text = "# Zerathon's window as it was last left; the game rewrites this file.\n[window]\n";
  text += std::string("mode = ") + (settings.fullscreen ? "fullscreen" : "windowed") + "\n";
  text += "size = " + WindowSizeText(settings.width, settings.height) + "\n";
  text += "position = " +
          (settings.position ? std::to_string(settings.position->x) + "," + std::to_string(settings.position->y)
                             : std::string("centred")) +
          "\n";
  text += "scaling = " + std::string(ScalingModeName(settings.scaling)) + "\n";
  return text;
}

SettingsRead ReadSettingsFile(const std::filesystem::path& file) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  if (!std::filesystem::exists(status)) return SettingsRead{{}, "no settings yet; the defaults are used"};
  // A folder or a pipe in its place must not stop the start.
  if (!std::filesystem::is_regular_file(status)) return SettingsRead{{}, "not a plain file; the defaults are used"};
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (!error && size > kLargestFile) return SettingsRead{{}, "is too large to be settings; the defaults are used"};
  std::ifstream in(file, std::ios::binary);
  // At most the limit is read, even from a file that grew since its size was taken.
  std::string text(error ? kLargestFile : static_cast<std::size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad() || !in.is_open()) return SettingsRead{{}, "cannot be read; the defaults are used"};
  text.resize(static_cast<std::size_t>(in.gcount()));
  return ParseSettings(text);
}

bool WriteSettingsFile(const std::filesystem::path& file, const WindowSettings& settings) {
  return campaign::ReplaceFileContents(file, SettingsText(settings));
}

}  // namespace zerathon
