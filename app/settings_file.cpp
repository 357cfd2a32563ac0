#include "app/settings_file.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "app/window_setting_table.h"
#include "app/window_settings_text.h"
#include "framework/atomic_file.h"
#include "framework/user_folder.h"

namespace zerathon {
namespace {

// Far more than any settings file the game writes; a larger one is not read.
constexpr std::size_t kLargestFile = 64 * 1024;

}  // namespace

std::optional<std::filesystem::path> SettingsPathFor(const char* xdg_config_home, const char* home) {
  return UserFilePath(xdg_config_home, home, ".config", "settings.ini");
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
    const WindowSettingRow* row = FindWindowSetting(name);
    if (row == nullptr) {
      problems.push_back(where + "no setting is called \"" + PrintableExcerpt(name) + "\"");
    } else if (!row->read(value, read.settings)) {
      row->copy(WindowSettings{}, read.settings);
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
  for (const WindowSettingRow& row : WindowSettingRows()) {
    text += std::string(row.key) + " = " + row.write(settings) + "\n";
  }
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
  return ReplaceFileContents(file, SettingsText(settings));
}

}  // namespace zerathon
