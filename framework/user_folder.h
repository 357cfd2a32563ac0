#pragma once
// Where the game keeps a file of the player's: under an XDG base folder, or under the
// home folder when that variable is unset. It does not create or touch anything.
#include <filesystem>
#include <optional>
#include <string_view>

namespace zerathon {

// `xdg_folder` (the variable's value) / program / name, or else
// home / `under_home` / program / name. Relative values are ignored, as the XDG base
// directory rules ask; no path when neither names an absolute folder.
std::optional<std::filesystem::path> UserFilePath(const char* xdg_folder, const char* home,
                                                  const std::filesystem::path& under_home, std::string_view program,
                                                  std::string_view name);

}  // namespace zerathon
