#include "campaign/save_file_writer.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace zerathon::campaign {
namespace {

// Writes, flushes and forces the bytes to the disk; closes the file in every case.
bool WriteDurably(std::FILE* out, std::string_view bytes) {
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  ok = std::fflush(out) == 0 && ok;
#ifdef _WIN32
  ok = ok && _commit(_fileno(out)) == 0;
#else
  ok = ok && fsync(fileno(out)) == 0;
#endif
  return std::fclose(out) == 0 && ok;
}

// Makes the rename itself survive a power cut; a failure here loses nothing.
void SyncFolder([[maybe_unused]] const std::filesystem::path& folder) {
#ifndef _WIN32
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    fsync(fd);
    close(fd);
  }
#endif
}

// The temporary file's folder exists once this returns true.
bool MakeFolderFor(const std::filesystem::path& file) {
  std::error_code error;
  if (!file.parent_path().empty()) std::filesystem::create_directories(file.parent_path(), error);
  return !error;
}

// Writes the bytes to the open temporary file and renames it over the file; on any
// failure the temporary file is removed.
bool FinishReplacement(std::FILE* out, const std::filesystem::path& temporary, const std::filesystem::path& file,
                       std::string_view bytes) {
  std::error_code error;
  if (!WriteDurably(out, bytes)) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  std::filesystem::rename(temporary, file, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  SyncFolder(file.parent_path());
  return true;
}

}  // namespace

bool ReplaceFileContents(const std::filesystem::path& file, std::string_view bytes) {
  if (!MakeFolderFor(file)) return false;
  std::filesystem::path temporary = file;
  temporary += ".tmp";
#ifdef _WIN32
  std::FILE* out = _wfopen(temporary.c_str(), L"wb");
#else
  std::FILE* out = std::fopen(temporary.c_str(), "wb");
#endif
  if (out == nullptr) return false;
  return FinishReplacement(out, temporary, file, bytes);
}

bool ReplaceFileContentsExclusively(const std::filesystem::path& file, std::string_view bytes) {
#ifdef _WIN32
  return ReplaceFileContents(file, bytes);
#else
  if (!MakeFolderFor(file)) return false;
  std::string name = file.string() + ".XXXXXX";
  const int fd = mkstemp(name.data());
  if (fd < 0) return false;
  std::FILE* out = fdopen(fd, "wb");
  if (out == nullptr) {
    close(fd);
    std::error_code error;
    std::filesystem::remove(name, error);
    return false;
  }
  return FinishReplacement(out, name, file, bytes);
#endif
}

}  // namespace zerathon::campaign
