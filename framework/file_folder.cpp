/*
 * Creates a file's parent folders and reports failure as false instead of throwing.
 */
#include "framework/file_folder.h"

#include <system_error>

namespace zerathon {

bool CreateFolderOf(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.parent_path();
  // A bare file name has an empty parent, so there is nothing to create.
  if (folder.empty()) return true;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  return !error;
}

}  // namespace zerathon
