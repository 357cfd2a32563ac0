/*
 * Computes the save file's path, leaving the choice between the XDG variable and the home folder's
 * ".local/share" to UserFilePath.
 */
#include "app/save_path.h"

#include <cstdlib>

#include "app/program_name.h"
#include "framework/user_folder.h"

namespace zerathon {

std::optional<std::filesystem::path> SavePathFor(const char* xdg_data_home, const char* home) {
  return UserFilePath(xdg_data_home, home, std::filesystem::path(".local") / "share", kProgramName,
                      "savegame.dat");
}

std::optional<std::filesystem::path> UserSavePath() {
  return SavePathFor(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

}  // namespace zerathon
