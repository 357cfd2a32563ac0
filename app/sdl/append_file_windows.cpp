// The test events' file on Windows: opened for appending only, shared with the test
// that reads it; the path is taken as UTF-8.
#include <windows.h>

#include <string>

#include "app/sdl/append_file.h"

namespace zerathon::sdl {
namespace {

// handle_ stores the HANDLE as an integer; this turns it back.
HANDLE AsHandle(long long handle) { return reinterpret_cast<HANDLE>(static_cast<intptr_t>(handle)); }

std::wstring Wide(const char* utf8) {
  // Passing -1 makes the length include the terminating null, and that null is popped afterwards;
  // a failed conversion gives an empty string.
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
  std::wstring wide(length > 0 ? static_cast<std::size_t>(length) : 0, L'\0');
  if (length > 0) MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide.data(), length);
  if (!wide.empty()) wide.pop_back();
  return wide;
}

}  // namespace

AppendFile::~AppendFile() {
  if (IsOpen()) CloseHandle(AsHandle(handle_));
}

bool AppendFile::Open(const char* path, std::string_view& why) {
  // OPEN_ALWAYS creates a missing file, FILE_APPEND_DATA makes every write land at the end, and
  // the sharing flags let the reading test open, write or delete it meanwhile.
  HANDLE file = CreateFileW(Wide(path).c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    why = "the file cannot be opened";
    return false;
  }
  // INVALID_HANDLE_VALUE converts to -1, which is the value IsOpen tests for.
  handle_ = static_cast<long long>(reinterpret_cast<intptr_t>(file));
  return true;
}

bool AppendFile::IsOpen() const { return handle_ != -1; }

void AppendFile::Append(std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    // A failed call or a zero-byte write stops the loop and drops the remaining bytes.
    if (!WriteFile(AsHandle(handle_), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
        written == 0) {
      break;
    }
    bytes.remove_prefix(written);
  }
}

}  // namespace zerathon::sdl
