// Replacing a file whole on Windows: the new bytes go to a temporary file of the
// writer's own in the same folder, are flushed to disk and then moved over the file
// with write-through, so that the file always holds its old or its new content.
#include <windows.h>

#include <charconv>
#include <optional>
#include <string>
#include <system_error>

#include "framework/atomic_file.h"
#include "framework/file_folder.h"

namespace zerathon {
namespace {

namespace fs = std::filesystem;

// How many names a writer tries before it gives up; a name is taken only by what a
// process of the same id left, or by something planted there.
constexpr int kNameAttempts = 100;

// Temporary files are named "<file>.tmp.<writer's process id>.<attempt>", so that two
// writers never share one and a leftover tells whose it was.
std::wstring TemporaryPrefix(const fs::path& file) { return file.filename().wstring() + L".tmp."; }

std::optional<DWORD> WriterOf(std::wstring_view name, std::wstring_view prefix) {
  if (!name.starts_with(prefix)) return std::nullopt;
  name.remove_prefix(prefix.size());
  std::string digits;
  for (const wchar_t c : name) {
    if (c == L'.') break;
    if (c < L'0' || c > L'9') return std::nullopt;
    digits += static_cast<char>(c);
  }
  DWORD pid = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
  if (error != std::errc() || pid == 0 || digits.size() == name.size()) return std::nullopt;
  return pid;
}

bool ProcessAlive(DWORD pid) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  if (process == nullptr) return GetLastError() == ERROR_ACCESS_DENIED;  // someone else's, and alive
  DWORD code = 0;
  const bool alive = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
  CloseHandle(process);
  return alive;
}

// Removes the temporary files that writers killed before they finished left behind:
// only regular files whose writer is gone (our own id can only be an earlier process's
// here, as saves never overlap within one process). A writer keeps its file open
// without sharing it until it is moved, so the removal of one in use fails.
void RemoveLeftovers(const fs::path& folder, const std::wstring& prefix) {
  std::error_code error;
  fs::directory_iterator entries(folder.empty() ? fs::path(L".") : folder, error);
  for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
    const auto writer = WriterOf(entries->path().filename().wstring(), prefix);
    if (!writer || !entries->is_regular_file(error) || entries->is_symlink(error)) continue;
    if (*writer != GetCurrentProcessId() && ProcessAlive(*writer)) continue;
    DeleteFileW(entries->path().c_str());
  }
}

// A save the player made read-only is kept.
bool ReadOnly(DWORD attributes) { return (attributes & FILE_ATTRIBUTE_READONLY) != 0; }

// Creates a temporary file of a name nobody else uses, shared with no one while open.
HANDLE CreateTemporary(const fs::path& folder, const std::wstring& prefix, fs::path& temporary) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    temporary = folder / (prefix + std::to_wstring(GetCurrentProcessId()) + L"." + std::to_wstring(attempt));
    HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
  }
  return INVALID_HANDLE_VALUE;
}

bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = bytes.size() > 0x40000000u ? 0x40000000u : static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace

bool ReplaceFileContents(const fs::path& file, std::string_view bytes) {
  if (!CreateFolderOf(file)) return false;
  const fs::path folder = file.parent_path();
  const DWORD attributes = GetFileAttributesW(file.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && ReadOnly(attributes)) return false;

  const std::wstring prefix = TemporaryPrefix(file);
  RemoveLeftovers(folder, prefix);
  fs::path temporary;
  HANDLE handle = CreateTemporary(folder, prefix, temporary);
  if (handle == INVALID_HANDLE_VALUE) return false;
  const bool written = WriteAll(handle, bytes) && FlushFileBuffers(handle);
  CloseHandle(handle);
  // One rename over the old file, returning only once it is on disk.
  const bool ok = written && MoveFileExW(temporary.c_str(), file.c_str(),
                                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!ok) DeleteFileW(temporary.c_str());
  return ok;
}

}  // namespace zerathon
