#pragma once
// Where the game keeps a file of the player's: under an XDG base folder, or under the
// home folder when that variable is unset; and making the folder a file goes in.
#include <filesystem>
#include <optional>
#include <string_view>

namespace zerathon {

// `xdg_folder` (the variable's value) / "zerathon" / name, or else
// home / `under_home` / "zerathon" / name. Relative values are ignored, as the XDG base
// directory rules ask; no path when neither names an absolute folder.
std::optional<std::filesystem::path> UserFilePath(const char* xdg_folder, const char* home,
                                                  const std::filesystem::path& under_home, std::string_view name);

// Creates the folder `file` goes in, with its parents, when missing; false when it
// cannot be made. A file with no folder part needs none.
bool CreateFolderOf(const std::filesystem::path& file);

}  // namespace zerathon
