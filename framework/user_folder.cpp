/*
 * Builds the path of a player's file from an XDG folder value or, failing that, the home folder,
 * and returns no path when neither value qualifies.
 */
#include "framework/user_folder.h"

namespace zerathon {
namespace {

// Null, empty and relative values all fail, so a set but relative XDG value counts as unset.
bool IsAbsoluteFolder(const char* value) {
  return value != nullptr && *value != '\0' && std::filesystem::path(value).is_absolute();
}

}  // namespace

std::optional<std::filesystem::path> UserFilePath(const char* xdg_folder, const char* home,
                                                  const std::filesystem::path& under_home, std::string_view program,
                                                  std::string_view name) {
  // The XDG value wins whenever it is absolute; only otherwise is home tried, with `under_home`
  // placed between home and the program folder.
  if (IsAbsoluteFolder(xdg_folder)) return std::filesystem::path(xdg_folder) / program / name;
  if (IsAbsoluteFolder(home)) return std::filesystem::path(home) / under_home / program / name;
  return std::nullopt;
}

}  // namespace zerathon
