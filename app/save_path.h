#pragma once
// Where "Save Game" writes on this system, computed once by the program and bound into
// the catalogue it builds; the screens themselves read no environment. A port to
// another system replaces save_path.cpp.
#include <filesystem>
#include <optional>

namespace zerathon {

// savegame.dat in $XDG_DATA_HOME/zerathon, or in ~/.local/share/zerathon. No path
// when neither variable names an absolute folder.
std::optional<std::filesystem::path> SavePathFor(const char* xdg_data_home, const char* home);

// The same for this process's environment.
std::optional<std::filesystem::path> UserSavePath();

}  // namespace zerathon
