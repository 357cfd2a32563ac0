#include "framework/user_folder.h"

namespace zerathon {
namespace {

bool IsAbsoluteFolder(const char* value) {
  return value != nullptr && *value != '\0' && std::filesystem::path(value).is_absolute();
}

}  // namespace

std::optional<std::filesystem::path> UserFilePath(const char* xdg_folder, const char* home,
                                                  const std::filesystem::path& under_home, std::string_view name) {
  if (IsAbsoluteFolder(xdg_folder)) return std::filesystem::path(xdg_folder) / "zerathon" / name;
  if (IsAbsoluteFolder(home)) return std::filesystem::path(home) / under_home / "zerathon" / name;
  return std::nullopt;
}

bool CreateFolderOf(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.parent_path();
  if (folder.empty()) return true;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  return !error;
}

}  // namespace zerathon
