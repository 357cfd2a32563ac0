// Where "Save Game" writes on POSIX systems: the XDG data folder of the user.
#include <cstdlib>

#include "campaign/save_file.h"

namespace zerathon::campaign {

std::optional<std::filesystem::path> DefaultSavePath() {
  return SavePathFor(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

}  // namespace zerathon::campaign
