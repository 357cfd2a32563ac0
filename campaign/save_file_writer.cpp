#include "campaign/save_file_writer.h"

#include <cstdio>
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

}  // namespace

bool ReplaceFileContents(const std::filesystem::path& file, std::string_view bytes) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path folder = file.parent_path();
  if (!folder.empty()) {
    fs::create_directories(folder, error);
    if (error) return false;
  }
  fs::path temporary = file;
  temporary += ".tmp";
#ifdef _WIN32
  std::FILE* out = _wfopen(temporary.c_str(), L"wb");
#else
  std::FILE* out = std::fopen(temporary.c_str(), "wb");
#endif
  if (out == nullptr) return false;
  if (!WriteDurably(out, bytes)) {
    fs::remove(temporary, error);
    return false;
  }
  fs::rename(temporary, file, error);
  if (error) {
    fs::remove(temporary, error);
    return false;
  }
  SyncFolder(folder);
  return true;
}

}  // namespace zerathon::campaign
