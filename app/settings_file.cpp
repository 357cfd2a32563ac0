#include "app/settings_file.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <vector>

#include "app/program_name.h"
#include "app/window_setting_table.h"
#include "app/window_settings_text.h"
#include "framework/atomic_file.h"
#include "framework/user_folder.h"

namespace zerathon {
namespace {

// Far more than any settings file the game writes; a larger one is not read.
constexpr std::size_t kLargestFile = 64 * 1024;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kWindowSection = "[window]";

// The line up to a comment: one begins with '#' or ';', on a line of its own or after
// a value (no value the game takes holds either).
std::string_view WithoutComment(std::string_view line) { return line.substr(0, line.find_first_of("#;")); }

SettingsRead Unreadable(const std::error_code& error) {
  return SettingsRead{{}, "cannot be read (" + error.message() + "); the defaults are used"};
}

}  // namespace

std::optional<std::filesystem::path> SettingsPathFor(const char* xdg_config_home, const char* home) {
  return UserFilePath(xdg_config_home, home, ".config", kProgramName, "settings.ini");
}

SettingsRead ParseSettings(std::string_view text) {
  SettingsRead read;
  std::vector<std::string> problems;
  // Some editors begin a UTF-8 file with a byte-order mark; it is no part of the first line.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  // Lines before any section are the window's, as a file written by hand may have them.
  bool in_window_section = true;
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = Trimmed(WithoutComment(text.substr(0, end)));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++number;
    const std::string where = "line " + std::to_string(number) + ": ";
    if (line.empty()) continue;
    if (line.starts_with('[')) {
      in_window_section = line == kWindowSection;
      if (!in_window_section) problems.push_back(where + PrintableExcerpt(line) + " is no section of the game's; it is ignored");
      continue;
    }
    if (!in_window_section) continue;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      problems.push_back(where + "\"" + PrintableExcerpt(line) + "\" is not a setting; it is ignored");
      continue;
    }
    const std::string_view name = Trimmed(line.substr(0, equals));
    const std::string_view value = Trimmed(line.substr(equals + 1));
    const WindowSettingRow* row = FindWindowSetting(name);
    if (row == nullptr) {
      problems.push_back(where + "no setting is called \"" + PrintableExcerpt(name) + "\"; it is ignored");
    } else if (!row->read(value, read.settings)) {
      row->copy(WindowSettings{}, read.settings);
      problems.push_back(where + "\"" + PrintableExcerpt(value) + "\" is not a " + std::string(name) + " (" +
                         row->accepts + "); it is at its default");
    }
  }
  if (!problems.empty()) {
    read.problem = problems.front();
    if (problems.size() > 1) *read.problem += " (and " + std::to_string(problems.size() - 1) + " more)";
  }
  return read;
}

std::string SettingsText(const WindowSettings& settings) {
  std::string text = "# Zerathon's window as it was last left; the game rewrites this file.\n" +
                     std::string(kWindowSection) + "\n";
  for (const WindowSettingRow& row : WindowSettingRows()) {
    const std::string value = row.write(settings);
    if (!value.empty()) text += std::string(row.key) + " = " + value + "\n";
  }
  return text;
}

SettingsRead ReadSettingsFile(const std::filesystem::path& file) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  // No file yet is how every first start begins: nothing to say.
  if (status.type() == std::filesystem::file_type::not_found) return SettingsRead{};
  if (error) return Unreadable(error);
  // A folder or a pipe in its place must not stop the start.
  if (!std::filesystem::is_regular_file(status)) return SettingsRead{{}, "not a plain file; the defaults are used"};
  errno = 0;
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) return Unreadable(std::error_code(errno != 0 ? errno : EACCES, std::generic_category()));
  // One byte beyond the limit tells a file too large, even one that is still growing.
  std::string text(kLargestFile + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad()) return Unreadable(std::error_code(EIO, std::generic_category()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > kLargestFile) return SettingsRead{{}, "is too large to be settings; the defaults are used"};
  return ParseSettings(text);
}

bool WriteSettingsFile(const std::filesystem::path& file, const WindowSettings& settings) {
  return ReplaceFileContents(file, SettingsText(settings));
}

}  // namespace zerathon
