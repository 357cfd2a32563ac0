// Where settings.ini lives on POSIX systems: the XDG configuration folder of the user.
#include <cstdlib>

#include "app/settings_file.h"

namespace zerathon {

std::optional<std::filesystem::path> DefaultSettingsPath() {
  return SettingsPathFor(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

}  // namespace zerathon
