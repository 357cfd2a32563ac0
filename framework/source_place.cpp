/*
 * Shortens a source path to its last folder and file name, followed by a colon and the line
 * number.
 */
#include "framework/source_place.h"

#include <string_view>

namespace zerathon {

std::string SourcePlace(const char* file_name, unsigned line) {
  const std::string_view path = file_name == nullptr ? "" : file_name;
  if (path.empty()) return "an unknown place";
  std::size_t cut = path.rfind('/');
  // The second search steps back to the slash before the last one. For example,
  // "src/campaign/command_screen.cpp" becomes "campaign/command_screen.cpp".
  if (cut != std::string_view::npos && cut > 0) cut = path.rfind('/', cut - 1);
  const std::string_view file = cut == std::string_view::npos ? path : path.substr(cut + 1);
  return std::string(file) + ":" + std::to_string(line);
}

}  // namespace zerathon
